# Two entry points: `make run` plays the game, `make test` runs every test.
# Both install any missing Debian build packages first. `make deb` packs the game
# into build/package/greenmoot_<version>_<arch>.deb (scripts/check-deb.sh tries it out).
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# CI builds treat warnings as errors.
WERROR := $(if $(CI),ON,OFF)

.PHONY: run test sanitize deb deps configure clean fuzz

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DGREENMOOT_WERROR=$(WERROR) >/dev/null

run: configure
	cmake --build $(BUILD_DIR) --target greenmoot -j $(JOBS)
	$(BUILD_DIR)/bin/greenmoot $(ARGS)

test: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Every test again, then the long random-input runs, under AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own (build-asan).
sanitize: deps
	JOBS=$(JOBS) ./scripts/ci-sanitizers.sh

# Only what the package holds is built: the game, the score service, pictures, sounds, icons.
deb: configure
	cmake --build $(BUILD_DIR) --target greenmoot greenmoot-scores sounds icons -j $(JOBS)
	cd $(BUILD_DIR) && cpack -G DEB

# Every reader of outside input under libFuzzer and the sanitizers, FUZZ_SECONDS each, in a
# clang build of its own.
FUZZ_SECONDS ?= 60
FUZZ_DIR ?= build-fuzz
fuzz:
	@./scripts/install-deps.sh fuzz
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DGREENMOOT_FUZZ=ON -DGREENMOOT_TESTS=OFF -DGREENMOOT_BENCHMARKS=OFF >/dev/null
	cmake --build $(FUZZ_DIR) --target fuzzers -j $(JOBS)
	FUZZ_BUILD=$(CURDIR)/$(FUZZ_DIR) ./scripts/run-fuzzers.sh $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR)
