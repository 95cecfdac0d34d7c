# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`. The rest wrap CMake.
BUILD_DIR ?= build
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench screenshots fuzz clean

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

# A PNG of every page, drawn offscreen, in build/screenshots/: as the window draws it, under a dark
# desktop palette (-dark) and at 200% (-200).
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/quenlor_screenshots $(BUILD_DIR)/screenshots

# Each fuzzer for FUZZ_SECONDS (60 by default), from the corpus in fuzz/corpus/.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B $(BUILD_DIR)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DQUENLOR_FUZZ=ON -DQUENLOR_GUI=OFF -DQUENLOR_TESTS=OFF -DQUENLOR_BENCH=OFF
	cmake --build $(BUILD_DIR)-fuzz
	for target in numbers script; do \
	  mkdir -p $(BUILD_DIR)-fuzz/corpus/$$target $(BUILD_DIR)-fuzz/corpus-seed/$$target && \
	  $(BUILD_DIR)-fuzz/bin/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	    -artifact_prefix=$(BUILD_DIR)-fuzz/ \
	    $(BUILD_DIR)-fuzz/corpus/$$target $(BUILD_DIR)-fuzz/corpus-seed/$$target $$(ls -d fuzz/corpus/$$target 2>/dev/null) || exit 1; \
	done

clean:
	rm -rf $(BUILD_DIR)
