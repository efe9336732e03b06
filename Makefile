# The two commands of the README, and a few more for developers.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
# Warnings are errors in every build made here; WERROR=OFF keeps them warnings.
WERROR ?= ON
CONFIGURE = cmake -S . -G Ninja -DMIRVALEN_WERROR=$(WERROR)
# The sources clang-format keeps in shape: those git knows, or every one outside a clone.
FORMATTED = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null || \
	find src tests bench fuzz tools -name '*.cpp' -o -name '*.h')

.PHONY: all deps deps-test configure build run test check-format screenshots format clean

all: build

deps:
	@scripts/install-deps

# What only the tests need: Orca and its speech, for the test of what a screen reader says.
deps-test:
	@scripts/install-deps test

configure: deps
	@$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

# The program alone: none of the tests is built before its window opens.
run: configure
	@cmake --build $(BUILD) --target mirvalen
	$(BUILD)/src/mirvalen

test: deps-test check-format build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure
	@$(MAKE) --no-print-directory test-sanitizers fuzz

# Fails, naming the files to fix (`make format` fixes them), when clang-format would change any.
check-format: deps
	@unformatted=$$(clang-format --dry-run -Werror $(FORMATTED) 2>&1 | \
		sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u); \
	if [ -n "$$unformatted" ]; then \
		echo "check-format: clang-format would change these files (make format fixes them):"; \
		echo "$$unformatted" | sed 's/^/  /'; exit 1; \
	fi; echo "check-format: every source is formatted"

# The windows as a 1920 x 1080 screen shows them, where every window opens whole. SCALE=2 renders
# them as a screen of two device pixels to the pixel shows them, into their own folder, on a
# screen as many times larger, so that message boxes wrap as they do at 1x.
SCALE ?= 1
SCREENSHOTS ?= docs/screenshots$(if $(filter-out 1,$(SCALE)),-$(SCALE)x)
screenshots: build
	@printf '{"screens": [{"name": "large", "width": %d, "height": %d}]}' \
		$$((1920 * $(SCALE))) $$((1080 * $(SCALE))) >$(BUILD)/screenshot-screen.json
	QT_QPA_PLATFORM=offscreen:configfile=$(abspath $(BUILD))/screenshot-screen.json \
		QT_SCALE_FACTOR=$(SCALE) $(BUILD)/src/mirvalen-screenshots $(SCREENSHOTS)

.PHONY: readme-rulings
# The README's table of rulings, written again from the program's own table.
readme-rulings: build
	$(BUILD)/src/mirvalen-rulings-table README.md

.PHONY: install package
# Installs into PREFIX; DESTDIR, when given, stages the install under another root.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, written into the build folder.
package: build
	cmake --build $(BUILD) --target package

.PHONY: test-sanitizers fuzz
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
CLANGXX ?= $(shell command -v clang++ || command -v clang++-14)
SANITIZER_ENV = QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

# The whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitizers: deps
	@$(CONFIGURE) -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRVALEN_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure

# The number operations under libFuzzer for FUZZ_SECONDS, from the seed corpus in fuzz/corpus;
# what it learns stays in the build folder, a failing input is written there too. Then every
# school's reckoning on HOUSEHOLDS random households (the suite itself runs 1,500).
HOUSEHOLDS ?= 100000
fuzz: configure
	@cmake --build $(BUILD) --target core_tests
	@echo "fuzz: every school on $(HOUSEHOLDS) random households"
	@MIRVALEN_HOUSEHOLDS=$(HOUSEHOLDS) $(BUILD)/tests/core_tests --gtest_filter='Households.*' \
		--gtest_brief=1
	@if [ -z "$(CLANGXX)" ]; then echo "fuzz: skipped, no clang++ on this machine (scripts/install-deps installs clang-14)"; exit 0; fi; \
	$(CONFIGURE) -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=$(CLANGXX) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DMIRVALEN_FUZZ=ON -DMIRVALEN_TESTS=OFF >/dev/null && \
	cmake --build $(FUZZ_BUILD) --target number_text_fuzz && \
	mkdir -p $(FUZZ_BUILD)/corpus && echo "fuzz: number_text_fuzz for $(FUZZ_SECONDS) s" && \
	if $(FUZZ_BUILD)/fuzz/number_text_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -print_final_stats=1 \
		-artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus fuzz/corpus >$(FUZZ_BUILD)/fuzz.log 2>&1; \
	then grep -E '^Done|stat::(new_units|average_exec)' $(FUZZ_BUILD)/fuzz.log; \
	else tail -n 60 $(FUZZ_BUILD)/fuzz.log; exit 1; fi

.PHONY: bench
# Start-up, peak memory, keystroke and core figures of a Release build, beside a bare Qt program.
bench:
	@scripts/install-deps bench
	@$(CONFIGURE) -B build-release -DCMAKE_BUILD_TYPE=Release -DMIRVALEN_TESTS=OFF -DMIRVALEN_BENCH=ON >/dev/null
	@cmake --build build-release --target mirvalen_first_paint floor_window bare_window startup_runner make_book keystroke_bench core_bench book_bench
	@bench/run-bench build-release

.PHONY: windows test-windows
# Windows: Qt and SQLite cross-built once from Debian's sources into cache folders, then the
# program, its printing module and the core's tests for Windows, laid out and packed as an
# installer and a portable zip in $(WINDOWS_BUILD)/dist; tested under Wine. The decoder of the
# pictures runs here, from the build for this machine.
WINDOWS_BUILD ?= build-windows
QT_MINGW ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/mirvalen/qt-mingw-6.4.2
SQLITE_MINGW ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/mirvalen/sqlite-mingw-3.40.1
windows: configure
	@scripts/install-deps windows
	@scripts/windows/build-qt $(QT_MINGW)
	@scripts/windows/build-sqlite $(SQLITE_MINGW)
	@cmake --build $(BUILD) --target mirvalen-embed-pictures
	@cmake -S . -G Ninja -B $(WINDOWS_BUILD) -DMIRVALEN_WERROR=$(WERROR) -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE=$(QT_MINGW)/lib/cmake/Qt6/qt.toolchain.cmake \
		-DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake \
		-DSQLite3_INCLUDE_DIR=$(SQLITE_MINGW)/include -DSQLite3_LIBRARY=$(SQLITE_MINGW)/lib/libsqlite3.a \
		-DMIRVALEN_HOST_EMBED_PICTURES=$(abspath $(BUILD))/src/mirvalen-embed-pictures >/dev/null
	@cmake --build $(WINDOWS_BUILD)
	@scripts/windows/package $(WINDOWS_BUILD) $(QT_MINGW) $(WINDOWS_BUILD)/dist

test-windows: windows
	@scripts/windows/test $(WINDOWS_BUILD)

format:
	clang-format -i $(FORMATTED)

clean:
	rm -rf $(BUILD)
