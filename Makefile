# kolvan: `make test` sets up, builds and runs every test; `make bench`
# sets up the same way, builds the benchmarks and runs them.
BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: test deps configure build clean bench

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS)

clean:
	rm -rf $(BUILD_DIR)

.PHONY: run
# Builds and starts the desktop program (needs a display; see README).
run: build
	$(BUILD_DIR)/src/app/kolvan

# Benchmarks (see BENCHMARKS.md): five repetitions of each, medians shown;
# every figure also goes to $(BUILD_DIR)/bench/wyniki.json.
BENCH_FLAGS ?= --benchmark_repetitions=5 --benchmark_display_aggregates_only=true
bench: configure
	@cmake --build $(BUILD_DIR) --target kolvan_bench -j$(JOBS)
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/kolvan_bench $(BENCH_FLAGS) \
	    --benchmark_out=$(BUILD_DIR)/bench/wyniki.json --benchmark_out_format=json
