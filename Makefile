# Shortcuts over the CMake presets.
#   make run     build the release build and start the program
#   make test    build the debug build and run every test of it
#   make check   everything CI runs: `test`, then the Windows build under Wine
.PHONY: run test test-windows check

run:
	cmake --preset release >/dev/null
	cmake --build --preset release
	./build/release/quillomat

test:
	cmake --workflow --preset debug

# The Windows build's own tests run under Wine, in a Wine prefix of the build's own. The
# program-level tests are the native ones, pointed at quillomat.exe.
WINE_ENV := WINEPREFIX=$(CURDIR)/build/wine WINEDEBUG=-all
WINDOWS_EXE := $(CURDIR)/build/windows/quillomat.exe

test-windows: test
	cmake --preset windows
	cmake --build --preset windows
	$(WINE_ENV) wineboot --init
	ctest --preset windows
	$(WINE_ENV) QUILLOMAT_RUNNER=wine QUILLOMAT_PROGRAM=$(WINDOWS_EXE) \
	  ./build/debug/tests/quillomat_program_tests --gtest_filter='Program/*'
	$(WINE_ENV) bash tests/tmux_check.sh tests/golden wine $(WINDOWS_EXE)

check: test test-windows
