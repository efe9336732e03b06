# The two commands of the README, and a few more for developers.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all deps build run test screenshots format clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)

run: build
	$(BUILD)/src/mirvalen

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/src/mirvalen-screenshots docs/screenshots

.PHONY: install package
# Installs into PREFIX; DESTDIR, when given, stages the install under another root.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, written into the build folder.
package: build
	cmake --build $(BUILD) --target package

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)
