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
#   make package-check  each package checked from the package itself, here and on Debian 11
#   make reproducible   the packages built twice, from two clones, and compared bit for bit
.PHONY: run test windows sanitize fuzz lint bench large-word package package-check reproducible check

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

# The packages depend on the commit alone: every build and CPack run for them goes through
# $(REPRODUCIBLY), and SHA256SUMS lists whatever packages build/packages then holds. The
# Linux program is built against a Debian 11 tree, made once under build/ (as root).
REPRODUCIBLY := bash packaging/reproducibly.sh
LINUX_SYSROOT ?= $(CURDIR)/build/debian11

package:
	@bash packaging/require_packages.sh package
	bash packaging/make_sysroot.sh $(LINUX_SYSROOT)
	rm -rf build/packages
	QUILLOMAT_SYSROOT=$(LINUX_SYSROOT) $(REPRODUCIBLY) cmake --workflow --preset package-linux
	$(REPRODUCIBLY) cmake --workflow --preset package-windows
	cd build/packages && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort | \
	  xargs sha256sum >SHA256SUMS

# The programs in the packages go through the debug build's pipe tests, here and on Debian 11.
PROGRAM_TESTS := build/debug/tests/quillomat_program_tests

package-check: package test
	$(WINE_ENV) wineboot --init
	$(WINE_ENV) bash tests/package_check.sh build/packages $(PROGRAM_TESTS) build/package-linux build/windows
	bash tests/debian11_check.sh build/packages $(PROGRAM_TESTS) build/package-linux $(LINUX_SYSROOT)

# `make package` twice, from two clones of the last commit, compared bit for bit.
reproducible:
	@bash packaging/require_packages.sh reproducible package
	bash tests/reproducible_check.sh $(LINUX_SYSROOT)

check: test windows sanitize fuzz lint large-word package-check reproducible
