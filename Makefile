# Two entry points: `make run` and `make test` (and `make package` for a .deb). Both install what is missing
# (Debian and npm packages), configure, build with two jobs and compile the data.
BUILD ?= build
JOBS  ?= 2

.PHONY: run test setup build clean package

run: build
	./$(BUILD)/zuwubi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The Debian package, build/zuwubi_<version>_<arch>.deb.
package: build
	cmake --build $(BUILD) --target package

setup:
	./scripts/setup.sh

# ccache, when the machine has it, keeps rebuilds of unchanged sources short.
LAUNCHER = $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(LAUNCHER)
	cmake --build $(BUILD) -j$(JOBS)

clean:
	rm -rf $(BUILD)
