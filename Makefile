# kolvan: `make test` sets up, builds and runs every test.
BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: test deps configure build clean package package-test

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

# The Debian package, build/kolvan_VERSION_ARCH.deb (see README).
package: build
	@rm -f $(BUILD_DIR)/kolvan_*.deb
	@cmake --build $(BUILD_DIR) --target package

# Builds the package and checks its contents, control fields and menu entry.
package-test: package
	scripts/package-test $(BUILD_DIR)
