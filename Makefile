# Shortcuts over the CMake presets.
#   make run      build the release build and start the program
#   make test     build the debug build and run every test of it
#   make check    everything CI runs: the targets below
#
#   make windows  the Windows cross build, its tests under Wine, the program-level tests
#                 against quillomat.exe under Wine, and keys typed into a Wine console
#   make sanitize every test again with AddressSanitizer and UndefinedBehaviorSanitizer
#   make fuzz     each fuzz target for FUZZ_SECONDS (default 60)
#   make lint     clang-tidy and clang-format over the project's code
#   make bench    the converter benchmark, the endless words, and the whole program against a
#                 minimal one
#   make package  the release packages into build/packages: the Windows zip, the Linux
#                 tarball and the Debian package
#   make package-check  each package checked from the package itself, here and on Debian 11
#   make reproducible   the packages built twice, from two clones, and compared bit for bit
#
#   make web      the web page into build/web, with Debian's emscripten
#   make web-check      the page's tests in Chromium, Firefox and WebKit (QUILLOMAT_ENGINES
#                       names fewer), Lighthouse and axe-core in Chromium
#   make web-bench      the page's figures in each engine: answer and trace times, the
#                       folder's gzipped size
#   make web-screenshot doc/web.png taken again from the page
#
# Safe under make -j: each build directory has one target that configures and builds it,
# <preset>-build, and wine-prefix alone sets up the Wine prefix. Every other target names
# those it reads as prerequisites and only runs tests, tools or cpack over them, so no two
# recipes write the same directory at once. A new preset goes into PRESETS; a new target
# depends on the <preset>-build targets it needs and gets its line in
# packaging/debian_packages.txt.
CHECKS := test windows sanitize fuzz lint large-word package-check reproducible web-check
.PHONY: run $(CHECKS) bench package check web web-bench web-screenshot

# Before anything starts: the Debian packages that the goals need and this machine lacks.
goals := $(patsubst check,$(CHECKS),$(or $(MAKECMDGOALS),run))
ifneq ($(shell bash packaging/require_packages.sh $(goals) || echo missing),)
$(error make $(or $(MAKECMDGOALS),run) cannot start without the Debian packages named above)
endif

PRESETS := debug release sanitize windows package-linux web
BUILDS := $(PRESETS:=-build)
.PHONY: $(BUILDS) wine-prefix linux-sysroot

# Every build runs as the packages' builds must, so that a build a test left behind is the
# same as one made for the packages: see packaging/reproducibly.sh.
REPRODUCIBLY := bash packaging/reproducibly.sh

$(BUILDS): %-build:
	$(REPRODUCIBLY) cmake --preset $*
	$(REPRODUCIBLY) cmake --build --preset $*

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

# New inputs go to a corpus under build/; the seeds in fuzz/corpus stay as they are.
FUZZ_SECONDS ?= 60
FUZZERS := convert_text dialogue

fuzz: sanitize-build
	@for name in $(FUZZERS); do \
	  mkdir -p build/fuzz/$$name && \
	  echo "fuzzing $$name for $(FUZZ_SECONDS) s" && \
	  ./build/sanitize/fuzz/$${name}_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=400 \
	    -print_final_stats=1 -artifact_prefix=build/fuzz/$$name- build/fuzz/$$name fuzz/corpus/$$name \
	    || exit 1; \
	done

SOURCES_REGEX := $(CURDIR)/(conversion|console|tests|fuzz|bench)/

# The Windows platform source is checked with the cross build's compile commands; clang
# borrows the MinGW C++ headers for it.
MINGW_CXX_INCLUDE = $(shell x86_64-w64-mingw32-g++-posix -print-file-name=include)/c++

lint: sanitize-build windows-build
	run-clang-tidy-14 -quiet -p build/sanitize '$(SOURCES_REGEX)'
	run-clang-tidy-14 -quiet -p build/windows -extra-arg=-isystem$(MINGW_CXX_INCLUDE) \
	  -extra-arg=-isystem$(MINGW_CXX_INCLUDE)/x86_64-w64-mingw32 \
	  '$(CURDIR)/(console/platform_windows|tests/windows_console_check).cpp'
	clang-format-14 --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

large-word: release-build
	python3 bench/large_word.py build/release/quillomat 3

bench: release-build large-word
	./build/release/bench/quillomat_converter_bench
	python3 bench/program_bench.py build/release

# The packages depend on the commit alone: every build goes through $(REPRODUCIBLY), and so
# does every CPack run; normalize_packages.py takes out what CPack takes from the file
# system it staged on (the order of entries, the .deb's Installed-Size); and SHA256SUMS lists whatever packages build/packages then holds. The
# Linux program is built against a Debian 11 tree, made once under build/ (as root).
LINUX_SYSROOT ?= $(CURDIR)/build/debian11
export QUILLOMAT_SYSROOT := $(LINUX_SYSROOT)

linux-sysroot:
	bash packaging/make_sysroot.sh $(LINUX_SYSROOT)

package-linux-build: linux-sysroot

package: package-linux-build windows-build web-build
	rm -rf build/packages
	$(REPRODUCIBLY) cpack --preset linux
	$(REPRODUCIBLY) cpack --preset windows
	$(REPRODUCIBLY) cpack --preset web
	$(REPRODUCIBLY) python3 packaging/normalize_packages.py build/packages
	cd build/packages && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort | \
	  xargs -r sha256sum >SHA256SUMS

# The programs in the packages go through the debug build's pipe tests, here and on Debian 11,
# and the web zip's page through the browser tests.
PROGRAM_TESTS := build/debug/tests/quillomat_program_tests

package-check: package debug-build wine-prefix $(WEB_NODE_MODULES)
	$(WINE_ENV) bash tests/package_check.sh build/packages $(PROGRAM_TESTS) build/package-linux build/windows
	bash tests/debian11_check.sh build/packages $(PROGRAM_TESTS) build/package-linux $(LINUX_SYSROOT)
	bash web/package_check.sh build/packages

# `make package` twice, from two clones of the last commit, compared bit for bit.
reproducible: linux-sysroot
	bash tests/reproducible_check.sh $(LINUX_SYSROOT)

check: $(CHECKS)

web: web-build

# The answers are checked against the debug build's program and converter.
web-check: web-build debug-build $(WEB_NODE_MODULES)
	cd web && node tests/run.mjs

web-bench: web-build $(WEB_NODE_MODULES)
	node web/bench/page_bench.mjs build/web

web-screenshot: web-build $(WEB_NODE_MODULES)
	node web/tests/screenshot.mjs doc/web.png
