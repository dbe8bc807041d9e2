# The two user commands, `make play` and `make test`, plus `make bench`, `make gallery` and `make soak`,
# and the browser build (`make web`, `make web-serve`).
JOBS  ?= $(shell nproc)
ARGS  ?=
CMAKE ?= cmake

.PHONY: play test bench gallery soak deps web-deps build web web-assets web-serve test-web build-asan build-fuzz \
	test-main test-asan test-fuzz assets-sheet clean

deps:
	@scripts/install-deps.sh

web-deps:
	@scripts/install-deps.sh web

build: deps
	@$(CMAKE) -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@$(CMAKE) --build build -j $(JOBS)

play: build
	./build/proj.linux/snuggle-paws-gala $(ARGS)

test-main: build
	cd build && ctest --output-on-failure --no-tests=error -j $(JOBS)

build-asan: deps
	@$(CMAKE) -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSNUGGLE_SANITIZE=ON -DSNUGGLE_BENCH=OFF \
		-DSNUGGLE_ASSET_DIR=$(CURDIR)/build/assets -DSNUGGLE_ASSETS=OFF >/dev/null
	@$(CMAKE) --build build-asan -j $(JOBS)

test-asan: build build-asan
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure --no-tests=error -j $(JOBS)

build-fuzz: deps
	@$(CMAKE) -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNUGGLE_FUZZ=ON -DSNUGGLE_TESTS=OFF \
		-DSNUGGLE_BENCH=OFF -DSNUGGLE_ASSETS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@$(CMAKE) --build build-fuzz -j $(JOBS)

test-fuzz: build-fuzz
	scripts/run-fuzzers.sh build-fuzz

# Headless Chromium plays the browser build and compares it with the native build's pictures.
test-web: web build
	node tests/web/browser-test.mjs build-web build/proj.linux/snuggle-paws-gala build-web/browser-test

test: test-main test-asan test-fuzz test-web

bench: build
	scripts/run-benchmarks.sh build

SOAK_EVENTS ?= 1000000
SOAK_SEED   ?= 20240601

# The scripted walk, headless: a picture of every screen, build/gallery/sheet.png and index.html; the
# same on a phone screen in build/gallery/1136x640/ (made first, so the main page links to it).
gallery: build
	rm -rf build/gallery
	./build/proj.linux/snuggle-paws-gala --headless --autoplay --size 1136x640 --gallery build/gallery/1136x640
	./build/proj.linux/snuggle-paws-gala --headless --autoplay --gallery build/gallery

# A million random input events on the optimised build, with its figures.
# A failing run leaves its replay file in build/.
soak: build
	cd build && ./proj.linux/snuggle-paws-gala --headless --monkey $(SOAK_EVENTS) --seed $(SOAK_SEED)

assets-sheet: build
	@$(CMAKE) --build build --target assets-sheet

# The browser build: the libraries come from a cache outside the clone (scripts/web-deps.sh), the assets
# from the native generator.
WEB_PORT ?= 8080
web-assets: deps
	@$(CMAKE) -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@$(CMAKE) --build build --target assets -j $(JOBS)

web: web-deps web-assets
	@prefix=$$(scripts/web-deps.sh) && prefix=$$(echo "$$prefix" | tail -n 1) && export NODE_PATH=/usr/share/nodejs \
		PKG_CONFIG_LIBDIR=$$prefix/lib/pkgconfig PKG_CONFIG_PATH= && \
		emcmake $(CMAKE) -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DSNUGGLE_TESTS=OFF -DSNUGGLE_BENCH=OFF \
			-DSNUGGLE_ASSETS=OFF -DSNUGGLE_ASSET_DIR=$(CURDIR)/build/assets \
			-DCMAKE_FIND_ROOT_PATH=$$prefix -DCMAKE_PREFIX_PATH=$$prefix >/dev/null && \
		$(CMAKE) --build build-web -j $(JOBS)
	@echo "web: build-web/index.html ($$(du -ch build-web/index.html build-web/index.js build-web/index.wasm build-web/index.data | tail -n 1 | cut -f1))"

web-serve: web
	scripts/web-serve.py build-web $(WEB_PORT)

clean:
	rm -rf build build-asan build-fuzz build-web
