# Two entry points: `make run` and `make test`. Both install what is missing
# (Debian and npm packages), configure, build with two jobs and compile the data.
BUILD ?= build
JOBS  ?= 2

.PHONY: run test setup build clean

run: build
	./$(BUILD)/zuwubi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

setup:
	./scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j$(JOBS)

clean:
	rm -rf $(BUILD)
