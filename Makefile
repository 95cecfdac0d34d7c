# The two commands of the README: `make run` and `make test`. The rest wrap CMake.
BUILD_DIR ?= build
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench screenshots clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/bin/quenlor

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j2

bench: build
	$(BUILD_DIR)/bin/quenlor_bench

# A PNG of every page, drawn offscreen, in build/screenshots/.
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/quenlor_screenshots $(BUILD_DIR)/screenshots

clean:
	rm -rf $(BUILD_DIR)
