# Shortcuts over the CMake presets. `make run` starts the program, `make test` runs every test.
.PHONY: run test

run:
	cmake --preset release >/dev/null
	cmake --build --preset release
	./build/release/quillomat

test:
	cmake --workflow --preset debug
