# Tiptoe: `make play` builds and starts the game, `make test` builds and runs every test.
# Other targets: `make sanitize` (AddressSanitizer and UBSan build in build-asan/, then its tests),
# `make sanitize-clang` (the same with clang and its extra checks in build-clang/), `make fuzz`
# (every fuzz target for FUZZ_SECONDS each), `make soak` (every scene for SOAK_FRAMES frames
# under the sanitizers), `make bench` (the benchmarks), `make web` (the browser version in
# build-web/, a folder to serve), `make clean`. See docs/reliability.md.
BUILD       ?= build
ASAN_BUILD  ?= build-asan
CLANG_BUILD ?= build-clang
WEB_BUILD   ?= build-web
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= 1
SOAK_FRAMES ?= 200000
SOAK_SEED   ?= $(shell od -An -N4 -tu4 /dev/urandom | tr -d ' ')
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
TEST_JOBS  ?= 8
CMAKE_ARGS ?=

# LeakSanitizer stays on, except in the tests that drive the GL driver (see tests/CMakeLists.txt).
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: play test sanitize sanitize-clang clang-configure fuzz soak bench deps configure build web clean

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release --log-level=WARNING $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game opens on the menu (scene 0); PLAY_ARGS="--scene practice" starts in the practice house.
PLAY_ARGS ?=

play: build
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  exec ./$(BUILD)/tiptoe $(PLAY_ARGS); \
	else \
	  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running headless instead." \
	       "Other modes without a window: ./$(BUILD)/tiptoe --headless [--scene NAME] [--frames N]," \
	       "./$(BUILD)/tiptoe --scenario FILE."; \
	  ./$(BUILD)/tiptoe --headless $(PLAY_ARGS); \
	fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(TEST_JOBS)

sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTIPTOE_SANITIZE=ON -DTIPTOE_BENCH=OFF \
	  --log-level=WARNING $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(TEST_JOBS)

# clang with AddressSanitizer, UBSan and the checks GCC lacks; its libraries carry libFuzzer's
# coverage, so the fuzz targets build in the same tree.
clang-configure: deps
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTIPTOE_FUZZ=ON \
	  -DTIPTOE_BENCH=OFF --log-level=WARNING $(CMAKE_ARGS)

sanitize-clang: clang-configure
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(CLANG_BUILD) --output-on-failure -j $(TEST_JOBS)

fuzz: clang-configure
	cmake --build $(CLANG_BUILD) -j $(JOBS) --target fuzz_targets
	scripts/fuzz $(CLANG_BUILD) $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

soak: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTIPTOE_SANITIZE=ON -DTIPTOE_BENCH=OFF \
	  --log-level=WARNING $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target tiptoe_soak
	$(SANITIZER_ENV) ./$(ASAN_BUILD)/tiptoe_soak --frames $(SOAK_FRAMES) --seed $(SOAK_SEED)

bench: build
	@set -e; for b in $(BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$(basename $$b)"; "$$b" --benchmark_counters_tabular=true; \
	done

# The libraries are built once into $(WEB_BUILD)/deps (see scripts/web-deps); later runs reuse them.
web:
	@scripts/install-deps web
	scripts/web-deps $(WEB_BUILD) $(JOBS)
	NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  --log-level=WARNING $(CMAKE_ARGS) >/dev/null
	NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "web: built in $(WEB_BUILD)/; serve it with: python3 -m http.server -d $(WEB_BUILD) 8080"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(WEB_BUILD)
