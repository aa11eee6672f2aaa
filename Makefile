# kolvan: `make test` sets up, builds and runs every test; `make bench`
# sets up the same way, builds the benchmarks and runs them.
BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: test deps configure build clean package package-test bench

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

# The whole test suite built with AddressSanitizer + UBSan (LeakSanitizer
# on); any report fails the run.
SANITIZE_DIR ?= build-sanitize
.PHONY: test-sanitize
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DKOLVAN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
	@cmake --build $(SANITIZE_DIR) -j$(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j$(JOBS)

# libFuzzer over the number syntax, the data-file reader and the whole
# load-and-calculate path, each for FUZZ_SECONDS from tests/fuzz/corpus.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = skladnia plik_danych przebieg
.PHONY: fuzz fuzz-smoke fuzz-build
fuzz-build:
	@scripts/install-deps fuzz
	@cmake -S . -B $(FUZZ_DIR) -DKOLVAN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_DIR) -j$(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))

fuzz: fuzz-build
	@set -e; for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_DIR)/corpus/$$t; \
		echo "== fuzz_$$t, $(FUZZ_SECONDS) s"; \
		$(FUZZ_DIR)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) \
			-timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_DIR)/ \
			$(FUZZ_DIR)/corpus/$$t tests/fuzz/corpus/$$t \
			> $(FUZZ_DIR)/fuzz_$$t.log 2>&1 \
			|| { tail -n 60 $(FUZZ_DIR)/fuzz_$$t.log; exit 1; }; \
		grep -E "^(Done|stat::number_of_executed_units)" $(FUZZ_DIR)/fuzz_$$t.log; \
	done

fuzz-smoke:
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=10

# The Debian package, $(BUILD_DIR)/kolvan_VERSION_ARCH.deb with its debug
# symbols in kolvan-dbgsym_VERSION_ARCH.deb, built from debian/ by
# dpkg-buildpackage as Debian builds its own (in build/deb, cleaned after
# a build that succeeds); CMAKE_FLAGS reach its CMake. The .buildinfo and
# .changes files go beside the packages, not into the folder above.
package:
	@scripts/install-deps package
	@set -e; out=$(abspath $(BUILD_DIR)); \
	version=$$(dpkg-parsechangelog -S Version); \
	name=kolvan_$${version}_$$(dpkg --print-architecture); \
	mkdir -p "$$out"; \
	rm -f "$$out"/kolvan_*.deb "$$out"/kolvan-dbgsym_*.deb \
		"$$out"/kolvan_*.buildinfo "$$out"/kolvan_*.changes; \
	KOLVAN_DEB_DIR="$$out" KOLVAN_CMAKE_FLAGS="$(CMAKE_FLAGS)" \
	dpkg-buildpackage -us -uc -b --post-clean -j$(JOBS) \
		--buildinfo-file="$$out/$$name.buildinfo" \
		--buildinfo-option=-u"$$out" \
		--changes-file="$$out/$$name.changes" \
		--changes-option=-u"$$out"

# Builds the package and checks it: contents, control fields, lintian, the
# menu entry, the manual pages, the AppStream file, then installs it with
# apt, runs both programs and removes it again (see scripts/package-test).
package-test: package
	scripts/package-test $(BUILD_DIR)

# Benchmarks (see BENCHMARKS.md): five repetitions of each, medians shown;
# every figure also goes to $(BUILD_DIR)/bench/wyniki.json.
BENCH_FLAGS ?= --benchmark_repetitions=5 --benchmark_display_aggregates_only=true
bench: configure
	@cmake --build $(BUILD_DIR) --target kolvan_bench -j$(JOBS)
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/kolvan_bench $(BENCH_FLAGS) \
	    --benchmark_out=$(BUILD_DIR)/bench/wyniki.json --benchmark_out_format=json
