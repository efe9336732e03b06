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

# SCALE=2 renders them as a screen of two device pixels to the pixel shows them, into their own
# folder; such a screen is a large one (3840 x 2160), so that message boxes wrap as they do at 1x.
SCALE ?= 1
SCREENSHOTS ?= docs/screenshots$(if $(filter-out 1,$(SCALE)),-$(SCALE)x)
screenshots: build
	@printf '{"screens": [{"name": "large", "width": 3840, "height": 2160}]}' >$(BUILD)/large-screen.json
	QT_QPA_PLATFORM=offscreen$(if $(filter-out 1,$(SCALE)),:configfile=$(abspath $(BUILD))/large-screen.json) \
		QT_SCALE_FACTOR=$(SCALE) $(BUILD)/src/mirvalen-screenshots $(SCREENSHOTS)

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
