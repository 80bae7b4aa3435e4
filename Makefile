# Two entry points: `make run` plays the game, `make test` runs every test.
# Both install any missing Debian build packages first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# CI builds treat warnings as errors.
WERROR := $(if $(CI),ON,OFF)

.PHONY: run test deps configure clean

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

clean:
	rm -rf $(BUILD_DIR)
