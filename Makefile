# SPDX-License-Identifier: GPL-3.0-or-later
# Reelwit: `make run` builds and starts the game, `make test` runs every test,
# `make package` builds the Debian packages.
SHELL := /bin/bash
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = gameset save banner wav sheet
JOBS ?= $(shell nproc)
TEST_ENV = QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# WERROR=ON makes every compiler warning an error (CI sets it).
WERROR ?=
CONFIGURE_FLAGS = $(if $(WERROR),-DREELWIT_WERROR=$(WERROR))
# Extra configure options for every build, e.g. CMAKE_ARGS=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
CMAKE_ARGS ?=
# Leaks are errors; only the font library's own process-lifetime allocations are let through.
# Full stacks at every allocation, so that those through libraries built
# without frame pointers still name the call a suppression is for.
LEAK_ENV = ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0

.PHONY: all deps build run test test-locales package package-check sanitize fuzz bench clean

all: build

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE_FLAGS) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/game/reelwit

test: build
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

# The whole test suite again in a locale whose decimal mark is a comma and in a
# Turkish one (whose "i" and "I" are not each other's capitals). The locales
# are made into $(BUILD)/locales, so nothing on the machine changes.
TEST_LOCALES = de_DE.UTF-8 tr_TR.UTF-8
test-locales: build
	scripts/make-locales $(BUILD)/locales $(TEST_LOCALES)
	@for l in $(TEST_LOCALES); do \
		echo "== every test under $$l"; \
		(cd $(BUILD) && $(TEST_ENV) LOCPATH=$(abspath $(BUILD))/locales LANG=$$l LC_ALL=$$l REELWIT_TEST_LOCALE=$$l \
			ctest --output-on-failure -j $(JOBS)) || exit 1; \
	done

# The Debian source package and its binary packages (reelwit, reelwit-data and
# reelwit-dbgsym), built by dpkg-buildpackage from a clean copy of the sources
# and left in $(BUILD)/package/. The package's own run of the tests is left out
# (nocheck): `make test` runs them on the same sources; PACKAGE_BUILD_OPTIONS=
# parallel=2 runs them too.
PACKAGE_BUILD_OPTIONS ?= nocheck parallel=2
package: deps
	DEB_BUILD_OPTIONS="$(PACKAGE_BUILD_OPTIONS)" scripts/build-package $(BUILD)/package

# lintian on every package, then installs them on this machine, plays the
# installed game as root and as another user under X11 and Wayland, and purges
# them again (needs root).
package-check: package
	scripts/check-package $(BUILD)/package

# The whole test suite again under AddressSanitizer (with leak checking) and
# UndefinedBehaviorSanitizer; the tests of the real window under a virtual X
# server (the smoke and screen-reader tests) run in the plain build only.
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DREELWIT_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(TEST_ENV) $(LEAK_ENV) UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) -E '^(smoke|screen_reader)\.'

# Each fuzz target for FUZZ_SECONDS on its seeds in fuzz/corpus/<target>/, every
# seed kept (new inputs go to $(FUZZ_BUILD)/corpus/, crashes to
# $(FUZZ_BUILD)/crashes/). scripts/make-fuzz-seeds writes the generated seeds.
# Leaks are checked after every input that leaves memory behind; not at exit,
# where the application a target never destroys still holds Qt's font caches.
# Not part of `make test`: a crash found here is fixed and its input kept in
# tests/regressions/<target>/, which the game tests replay.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DREELWIT_FUZZ=ON -DBUILD_TESTING=OFF $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/crashes/$$t; \
		echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
		$(TEST_ENV) $(LEAK_ENV):leak_check_at_exit=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
			$(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 -keep_seed=1 \
			-artifact_prefix=$(FUZZ_BUILD)/crashes/$$t/ $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t \
			2>&1 | tee $(FUZZ_BUILD)/fuzz_$$t.log | grep -E '^(#[0-9]+ +DONE|==[0-9]+==ERROR|SUMMARY|artifact_prefix|Done)' ; \
		test $${PIPESTATUS[0]} -eq 0 || { echo "fuzz_$$t found a problem: see $(FUZZ_BUILD)/fuzz_$$t.log"; exit 1; }; \
	done

# Builds the benchmarks too, then prints their table.
bench: CONFIGURE_FLAGS += -DREELWIT_BENCH=ON
bench: build
	bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
