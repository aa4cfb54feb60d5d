# Tiptoe: `make play` builds and starts the game, `make test` builds and runs every test.
# Other targets: `make sanitize` (AddressSanitizer and UBSan build in build-asan/, then its tests),
# `make bench` (the benchmarks), `make web` (the browser version in build-web/, a folder to serve),
# `make clean`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD  ?= build-web
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
TEST_JOBS  ?= 8
CMAKE_ARGS ?=

# LeakSanitizer stays on, except in the tests that drive the GL driver (see tests/CMakeLists.txt).
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: play test sanitize bench deps configure build web clean

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release --log-level=WARNING $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Until the menu and the fifteen days exist, the game opens on the practice house.
PLAY_ARGS ?= --scene practice

play: build
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  exec ./$(BUILD)/tiptoe $(PLAY_ARGS); \
	else \
	  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running headless instead." \
	       "Other modes without a window: ./$(BUILD)/tiptoe --headless [--scene NAME] [--frames N]," \
	       "./$(BUILD)/tiptoe --scenario FILE."; \
	  ./$(BUILD)/tiptoe --headless; \
	  ./$(BUILD)/tiptoe --headless $(PLAY_ARGS); \
	fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(TEST_JOBS)

sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTIPTOE_SANITIZE=ON -DTIPTOE_BENCH=OFF \
	  --log-level=WARNING $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(TEST_JOBS)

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
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)
