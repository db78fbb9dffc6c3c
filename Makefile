# The front door. Each target installs what it lacks; the build itself is CMake's (docs/building.md).

FILE ?= examples/host/sample.sql
FUZZ_SECONDS ?= 600

.PHONY: all run test lint bench fuzz clean
.NOTPARALLEL:

all: build/win64/build.ninja
	cmake --build build/win64 --target qv

run: build/win64/build.ninja
	@scripts/setup.sh wine
	cmake --build build/win64 --target host
	@scripts/run-host.sh "$(FILE)"

test: build/win64/build.ninja build/native/build.ninja
	@scripts/setup.sh wine
	cmake --build build/native
	cmake --build build/win64
	ctest --test-dir build/native --output-on-failure --no-tests=error --parallel 4
	scripts/with-wine.sh ctest --test-dir build/win64 --output-on-failure --no-tests=error

lint: build/win64/build.ninja
	@scripts/setup.sh lint
	scripts/lint.sh

# The peers that some rows compare with run outside Wine, from bench/peers/run.sh.
bench: build/win64/build.ninja build/peers/node_modules/js-beautify
	@scripts/setup.sh wine
	cmake --build build/win64 --target bench
	QV_BENCH_ROOT=$(CURDIR) scripts/with-wine.sh build/win64/bench.exe $(TOPICS)

fuzz: build/fuzz/build.ninja
	@scripts/setup.sh fuzz
	cmake --build build/fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh

clean:
	rm -rf build

build/peers/node_modules/js-beautify:
	@scripts/setup.sh peers
	@command -v npm >/dev/null || scripts/setup.sh npm
	npm install --prefix build/peers --no-save --no-audit --no-fund js-beautify@1.15.4

build/%/build.ninja:
	@scripts/setup.sh build $(filter native fuzz,$*)
	cmake --preset $*
