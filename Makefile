# Shortcuts over the CMake presets.
#   make run      build the release build and start the program
#   make test     build the debug build and run every test of it
#   make check    everything CI runs: the targets below, one after another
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
#   make package-check  each package checked from the package itself
#
#   make web      the web page into build/web, with Debian's emscripten
#   make web-check      the page in headless Chromium: its tests, Lighthouse and axe-core
#   make web-bench      the page's figures: answer and trace times, the folder's gzipped size
#   make web-screenshot doc/web.png taken again from the page
.PHONY: run test windows sanitize fuzz lint bench large-word package package-check check
.PHONY: web web-check web-bench web-screenshot web-package web-package-check

run:
	cmake --preset release >/dev/null
	cmake --build --preset release
	./build/release/quillomat

test:
	cmake --workflow --preset debug

# The Windows build's own tests run under Wine, in a Wine prefix of the build's own; wineboot
# fails loudly when Wine cannot start at all. The program-level tests are the native ones,
# pointed at quillomat.exe.
WINE_ENV := WINEPREFIX=$(CURDIR)/build/wine WINEDEBUG=-all
WINDOWS_EXE := $(CURDIR)/build/windows/quillomat.exe

windows: test
	cmake --preset windows
	cmake --build --preset windows
	$(WINE_ENV) wineboot --init
	ctest --preset windows
	$(WINE_ENV) QUILLOMAT_RUNNER=wine QUILLOMAT_PROGRAM=$(WINDOWS_EXE) \
	  ./build/debug/tests/quillomat_program_tests --gtest_filter='Program/*'
	$(WINE_ENV) bash tests/tmux_check.sh tests/golden wine $(WINDOWS_EXE)
	$(WINE_ENV) bash tests/run_in_console.sh wine $(CURDIR)/build/windows/quillomat_console_check.exe

sanitize:
	cmake --workflow --preset sanitize

# New inputs go to a corpus under build/; the seeds in fuzz/corpus stay as they are.
FUZZ_SECONDS ?= 60
FUZZERS := convert_text dialogue

fuzz: sanitize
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

lint: sanitize
	run-clang-tidy -quiet -p build/sanitize '$(SOURCES_REGEX)'
	cmake --preset windows >/dev/null
	run-clang-tidy -quiet -p build/windows -extra-arg=-isystem$(MINGW_CXX_INCLUDE) \
	  -extra-arg=-isystem$(MINGW_CXX_INCLUDE)/x86_64-w64-mingw32 \
  '$(CURDIR)/(console/platform_windows|tests/windows_console_check).cpp'
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

large-word:
	cmake --preset release >/dev/null
	cmake --build --preset release
	python3 bench/large_word.py build/release/quillomat 3

bench: large-word
	./build/release/bench/quillomat_converter_bench
	python3 bench/program_bench.py build/release

package: web-package
	@bash packaging/require_packages.sh package
	cmake --workflow --preset package-linux
	cmake --workflow --preset package-windows

# The programs in the packages go through the debug build's pipe tests.
package-check: package test web-package-check
	$(WINE_ENV) wineboot --init
	$(WINE_ENV) bash tests/package_check.sh build/packages build/debug/tests/quillomat_program_tests

check: test windows sanitize fuzz lint large-word package-check web-check

# The web page: build/web is written by the web target alone; the others only read it.
web:
	@bash packaging/require_packages.sh web
	cmake --preset web >/dev/null
	cmake --build --preset web

# The npm packages of the browser tests, exactly as web/package-lock.json pins them; npm ci
# writes the stamp, and Chromium comes from Debian's package, never from a download.
WEB_NODE_MODULES := web/node_modules/.package-lock.json
$(WEB_NODE_MODULES): web/package-lock.json
	@bash packaging/require_packages.sh web-check
	cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
	touch $@

# The answers are checked against the debug build's program and converter.
web-check: web test $(WEB_NODE_MODULES)
	@bash packaging/require_packages.sh web-check
	cd web && node --test tests/

web-bench: web $(WEB_NODE_MODULES)
	node web/bench/page_bench.mjs build/web

web-screenshot: web $(WEB_NODE_MODULES)
	node web/tests/screenshot.mjs doc/web.png

web-package: web
	cpack --preset web

# The zip's page, unpacked into a temporary folder, through the browser tests.
web-package-check: web-package test $(WEB_NODE_MODULES)
	bash web/package_check.sh build/packages
