# Shortcuts over the CMake presets.
#   make run      build the release build and start the program
#   make test     build the debug build and run every test of it
#   make check    everything CI runs: the targets below
#   make quick-check  a change's fast answer, best as make -j3 quick-check: test, sanitize,
#                 lint, windows, and the page's build with its tests in Chromium
#
#   make windows  the Windows cross build, its tests under Wine, the program-level tests
#                 against quillomat.exe under Wine, and keys typed into a Wine console
#   make sanitize every test again with AddressSanitizer and UndefinedBehaviorSanitizer
#   make fuzz     each fuzz target for FUZZ_SECONDS (default 60), or to FUZZ_RUNS executions,
#                 on FUZZ_JOBS workers (default 1)
#   make lint     clang-tidy and clang-format over the project's code, eslint over the page's
#                 scripts, flake8 over the Python files, shellcheck over the shell scripts
#   make bench    the converter benchmark, the endless words, and the whole program against a
#                 minimal one
#   make package  the release packages into build/packages: the Windows zip, the Linux
#                 tarball and the Debian package for each architecture of
#                 packaging/architectures.txt (x86_64 and arm64), and the web page's zip
#   make package-check  each package checked from the package itself, here, on Debian 11 and
#                 on Debian 13, the other architectures' ones under qemu
#   make test-arm64     the debug build for arm64, its tests under qemu (test-NAME for each
#                 architecture but the first of packaging/architectures.txt)
#   make reproducible   the packages built twice, from two clones, and compared bit for bit
#                 (RELEASED=DIR: and with a release's BUILD-RECORD and SHA256SUMS)
#
#   make web      the web page into build/web, with Debian's emscripten
#   make web-check      the page's tests in Chromium, Firefox and WebKit (QUILLOMAT_ENGINES
#                       names fewer), Lighthouse and axe-core in Chromium
#   make web-bench      the page's figures in each engine: answer and trace times, the
#                       folder's gzipped size
#   make web-screenshot doc/web.png taken again from the page
#
# make run and make test need only what the README's Prerequisites name. Every other goal
# first asks packaging/require_packages.sh for the Debian packages it needs and this machine
# lacks, and stops before anything starts when there are any.
#
# Safe under make -j: each build directory has one target that configures and builds it,
# <preset>-build, and wine-prefix alone sets up the Wine prefix. Every other target names
# those it reads as prerequisites and only runs tests, tools or cpack over them, so no two
# recipes write the same directory at once. A new preset goes into PRESETS, or into
# PACKAGE_PRESETS when packages are made from it; a new target depends on the <preset>-build
# targets it needs and gets its line in packaging/debian_packages.txt.
#
# The Linux architectures are those of packaging/architectures.txt. The first is this
# machine's: its build tree, builds and targets have the plain names (LINUX_SYSROOT,
# package-linux-build). Each other one, NAME, has the same with NAME in them
# (LINUX_NAME_SYSROOT upper-cased, package-linux-NAME-build, debug-NAME-build, test-NAME),
# made below by foreign_architecture.
ARCHITECTURES := $(shell bash packaging/architectures.sh architectures)
FOREIGN_ARCHITECTURES := $(wordlist 2,$(words $(ARCHITECTURES)),$(ARCHITECTURES))
upper = $(shell printf %s '$1' | tr a-z A-Z)

CHECKS := test windows sanitize fuzz lint large-word package-check reproducible web-check
CHECKS += $(FOREIGN_ARCHITECTURES:%=test-%)
.PHONY: run $(CHECKS) bench package check quick-check web web-bench web-screenshot web-chromium

PLAIN_GOALS := run test debug-build release-build
QUICK_CHECKS := test sanitize lint windows web-chromium
goals := $(filter-out $(PLAIN_GOALS),$(patsubst quick-check,$(QUICK_CHECKS),$(patsubst check,$(CHECKS),$(MAKECMDGOALS))))
ifneq ($(goals),)
ifneq ($(shell bash packaging/require_packages.sh $(goals) || echo missing),)
$(error make $(MAKECMDGOALS) cannot start without the Debian packages named above)
endif
endif

# QUILLOMAT_CLANG_MAJOR and the other versions the build shares.
include packaging/versions.env

PRESETS := debug release sanitize windows web $(FOREIGN_ARCHITECTURES:%=debug-%)
PACKAGE_PRESETS := package-linux $(FOREIGN_ARCHITECTURES:%=package-linux-%) package-windows package-web
BUILDS := $(PRESETS:=-build) $(PACKAGE_PRESETS:=-build)
.PHONY: $(BUILDS) wine-prefix linux-sysroot

$(PRESETS:=-build): %-build:
	$(BUILD_ENV) cmake --preset $*
	$(BUILD_ENV) cmake --build --preset $*

# The packages depend on the commit alone: their builds and every CPack run go through
# $(REPRODUCIBLY) (see packaging/reproducibly.sh); normalize_packages.py takes out what CPack
# takes from the file system it staged on (the order of entries, the .deb's Installed-Size)
# and puts the commit in the comments of the tarballs and zips; and SHA256SUMS lists whatever packages build/packages then holds. Packages come only from
# the package-* builds, which no test shares, so no build made another way reaches a
# package. The Linux program is built against a Debian 11 tree, made once under build/ (as
# root), which the package-linux toolchain finds through QUILLOMAT_SYSROOT.
REPRODUCIBLY := bash packaging/reproducibly.sh
LINUX_SYSROOT ?= $(CURDIR)/build/debian11
package-linux-build: BUILD_ENV := QUILLOMAT_SYSROOT='$(LINUX_SYSROOT)'

$(PACKAGE_PRESETS:=-build): %-build:
	$(BUILD_ENV) $(REPRODUCIBLY) cmake --preset $*
	$(BUILD_ENV) $(REPRODUCIBLY) cmake --build --preset $*

# The npm packages of the browser tests, exactly as web/package-lock.json pins them; npm ci
# writes the stamp, and the browsers come from Debian's packages, never from a download.
WEB_NODE_MODULES := web/node_modules/.package-lock.json
$(WEB_NODE_MODULES): web/package-lock.json
	cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
	touch $@

# The Windows build's own tests run under Wine, in a Wine prefix of the build's own; wineboot
# fails loudly when Wine cannot start at all.
WINE_ENV := WINEPREFIX=$(CURDIR)/build/wine WINEDEBUG=-all

wine-prefix:
	mkdir -p build
	$(WINE_ENV) wineboot --init
	# wineboot returns while the new prefix is still being set up; a program started then can
	# fail to start at all. wineserver -w waits until Wine is done with it.
	$(WINE_ENV) wineserver -w

run: release-build
	./build/release/quillomat

test: debug-build
	ctest --preset debug

# The program-level tests are the native ones of the debug build, pointed at quillomat.exe.
WINDOWS_EXE := $(CURDIR)/build/windows/quillomat.exe

windows: debug-build windows-build wine-prefix
	ctest --preset windows
	$(WINE_ENV) QUILLOMAT_RUNNER=wine QUILLOMAT_PROGRAM=$(WINDOWS_EXE) \
	  ./build/debug/tests/quillomat_program_tests --gtest_filter='Program/*'
	$(WINE_ENV) bash tests/tmux_check.sh tests/golden wine $(WINDOWS_EXE)
	$(WINE_ENV) bash tests/run_in_console.sh wine $(CURDIR)/build/windows/quillomat_console_check.exe

sanitize: sanitize-build
	ctest --preset sanitize

# New inputs go to a corpus under build/fuzz; the seeds in fuzz/corpus stay as they are. Each
# target runs for FUZZ_SECONDS, or, where FUZZ_RUNS is given, to that many executions in all.
# With FUZZ_JOBS above 1, libFuzzer runs that many jobs side by side, each on its share of
# the runs, with a log of its own under build/fuzz/<target>.logs, shown as each job ends.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_RUNS ?=
FUZZERS := convert_text dialogue
FUZZ_DIR := $(CURDIR)/build/fuzz
FUZZ_LIMIT := $(if $(FUZZ_RUNS),-runs=$$(($(FUZZ_RUNS) / $(FUZZ_JOBS))),-max_total_time=$(FUZZ_SECONDS))
FUZZ_WORKERS := $(if $(filter-out 1,$(FUZZ_JOBS)),-jobs=$(FUZZ_JOBS) -workers=$(FUZZ_JOBS))

fuzz: sanitize-build
	@for name in $(FUZZERS); do \
	  mkdir -p "$(FUZZ_DIR)/$$name" "$(FUZZ_DIR)/$$name.logs" && \
	  echo "fuzzing $$name: $(FUZZ_LIMIT) on $(FUZZ_JOBS) worker(s)" && \
	  (cd "$(FUZZ_DIR)/$$name.logs" && \
	    "$(CURDIR)/build/sanitize/fuzz/$${name}_fuzzer" $(FUZZ_LIMIT) $(FUZZ_WORKERS) -max_len=400 \
	      -print_final_stats=1 -artifact_prefix="$(FUZZ_DIR)/$$name-" \
	      "$(FUZZ_DIR)/$$name" "$(CURDIR)/fuzz/corpus/$$name") \
	    || exit 1; \
	done

SOURCES_REGEX := $(CURDIR)/(conversion|console|tests|fuzz|bench)/

# The Windows platform source is checked with the cross build's compile commands; clang
# borrows the MinGW C++ headers for it.
MINGW_CXX_INCLUDE = $(shell x86_64-w64-mingw32-g++-posix -print-file-name=include)/c++

lint: sanitize-build windows-build $(WEB_NODE_MODULES)
	run-clang-tidy-$(QUILLOMAT_CLANG_MAJOR) -quiet -p build/sanitize '$(SOURCES_REGEX)'
	run-clang-tidy-$(QUILLOMAT_CLANG_MAJOR) -quiet -p build/windows -extra-arg=-isystem$(MINGW_CXX_INCLUDE) \
	  -extra-arg=-isystem$(MINGW_CXX_INCLUDE)/x86_64-w64-mingw32 \
	  '$(CURDIR)/(console/platform_windows|tests/windows_console_check).cpp'
	clang-format-$(QUILLOMAT_CLANG_MAJOR) --dry-run --Werror $$(git ls-files '*.cpp' '*.h')
	cd web && node_modules/.bin/eslint .
	flake8 $$(git ls-files '*.py')
	shellcheck $$(git ls-files '*.sh') .ci/run

large-word: release-build
	python3 bench/large_word.py build/release/quillomat 3

bench: release-build large-word
	./build/release/bench/quillomat_converter_bench
	python3 bench/program_bench.py build/release

linux-sysroot:
	bash packaging/make_sysroot.sh $(LINUX_SYSROOT)

package-linux-build: linux-sysroot

package: package-linux-build $(FOREIGN_ARCHITECTURES:%=package-linux-%-build) package-windows-build \
  package-web-build
	rm -rf build/packages
	$(REPRODUCIBLY) cpack --preset linux
	for arch in $(FOREIGN_ARCHITECTURES); do $(REPRODUCIBLY) cpack --preset linux-$$arch || exit 1; done
	$(REPRODUCIBLY) cpack --preset windows
	$(REPRODUCIBLY) cpack --preset web
	$(REPRODUCIBLY) python3 packaging/normalize_packages.py build/packages \
	  "Quillomat commit $$(bash packaging/build_record.sh commit)"
	bash packaging/build_record.sh write build/packages/BUILD-RECORD $(LINUX_SYSROOT) \
	  $(foreach arch,$(FOREIGN_ARCHITECTURES),$(LINUX_$(call upper,$(arch))_SYSROOT))
	cd build/packages && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort | \
	  xargs -r sha256sum >SHA256SUMS

# The programs in the packages go through the debug build's pipe tests, here, on Debian 11
# and on Debian 13 (the other architectures' ones under qemu, there on a Debian 11 of their
# own), and the web zip's page through the browser tests. The source tree is also built,
# tested and installed without a preset, here and on Debian 11 with its own CMake and g++.
PROGRAM_TESTS := build/debug/tests/quillomat_program_tests

package-check: package debug-build wine-prefix $(WEB_NODE_MODULES) $(FOREIGN_ARCHITECTURES:%=%-test-root) \
  debian13-test-root
	$(WINE_ENV) bash tests/package_check.sh build/packages $(PROGRAM_TESTS) build/package-linux build/package-windows
	bash tests/in_debian_root.sh $(LINUX_SYSROOT) \
	  bash tests/debian_root_check.sh build/packages $(PROGRAM_TESTS) build/package-linux
	bash tests/in_debian_root.sh $(DEBIAN13_TEST_ROOT) \
	  bash tests/debian_root_check.sh --lintian build/packages $(PROGRAM_TESTS) build/package-linux
	bash tests/plain_build_check.sh
	bash tests/in_debian_root.sh $(LINUX_SYSROOT) bash tests/plain_build_check.sh
	$(foreach arch,$(FOREIGN_ARCHITECTURES),bash tests/foreign_package_check.sh $(arch) build/packages \
	  $(PROGRAM_TESTS) build/package-linux-$(arch) build/package-linux \
	  $(LINUX_$(call upper,$(arch))_SYSROOT) $($(call upper,$(arch))_TEST_ROOT) &&) true
	bash web/package_check.sh build/packages

# `make package` twice, from two clones of the last commit, compared bit for bit.
reproducible: linux-sysroot $(FOREIGN_ARCHITECTURES:%=linux-%-sysroot)
	bash tests/reproducible_check.sh LINUX_SYSROOT=$(LINUX_SYSROOT) \
	  $(foreach arch,$(FOREIGN_ARCHITECTURES),$(call sysroot_assignment,$(arch))) $(RELEASED)

check: $(CHECKS)

quick-check: $(QUICK_CHECKS)

# Each other architecture, NAME ($1 of foreign_architecture, $2 the same upper-cased): the
# program built by the host's clang against a Debian 11 tree of NAME, build/debian11-NAME,
# made without running any of its programs, and its tests run under qemu's user emulation,
# called by name. The Debian packages' dependency comes from NAME's libc6 in this machine's
# dpkg database (dpkg --add-architecture NAME; apt-get install libc6:NAME), in which
# dpkg-shlibdeps finds the library that the program's ELF class and machine ask for. The
# package check installs the .deb in a whole Debian 11 system of NAME,
# build/debian11-NAME-root, whose programs run under qemu.
define foreign_architecture
LINUX_$2_SYSROOT ?= $$(CURDIR)/build/debian11-$1
$2_TEST_ROOT ?= $$(CURDIR)/build/debian11-$1-root
package-linux-$1-build debug-$1-build: BUILD_ENV := QUILLOMAT_SYSROOT_$2='$$(LINUX_$2_SYSROOT)'
.PHONY: test-$1 linux-$1-sysroot $1-test-root

linux-$1-sysroot:
	bash packaging/make_sysroot.sh $$(LINUX_$2_SYSROOT) $1

package-linux-$1-build debug-$1-build: linux-$1-sysroot

test-$1: debug-$1-build
	ctest --preset debug-$1

$1-test-root:
	bash tests/make_test_root.sh $$($2_TEST_ROOT) $1 $$(QUILLOMAT_SYSROOT_SUITE)
endef
$(foreach arch,$(FOREIGN_ARCHITECTURES),$(eval $(call foreign_architecture,$(arch),$(call upper,$(arch)))))
sysroot_assignment = LINUX_$(call upper,$1)_SYSROOT=$(LINUX_$(call upper,$1)_SYSROOT)

# The Debian 13 system of this machine's architecture that the package check installs the
# .deb in, made once under build/.
DEBIAN13_TEST_ROOT ?= $(CURDIR)/build/debian13-root
.PHONY: debian13-test-root

debian13-test-root:
	bash tests/make_test_root.sh $(DEBIAN13_TEST_ROOT) $(firstword $(ARCHITECTURES)) trixie

web: web-build

# The answers are checked against the debug build's program and converter.
web-check: web-build debug-build $(WEB_NODE_MODULES)
	cd web && node tests/run.mjs

# The page's tests in Chromium alone, without Lighthouse's audit: the quick check's part.
web-chromium: web-build debug-build $(WEB_NODE_MODULES)
	cd web && QUILLOMAT_ENGINES=chromium node tests/run.mjs --engines-only

web-bench: web-build $(WEB_NODE_MODULES)
	node web/bench/page_bench.mjs build/web

web-screenshot: web-build $(WEB_NODE_MODULES)
	node web/tests/screenshot.mjs doc/web.png
