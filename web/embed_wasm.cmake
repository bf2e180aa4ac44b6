# Writes OUTPUT: the line `var quillomatWasm = "<base64 of WASM>";`, then the loader LOADER.
execute_process(COMMAND base64 -w 0 ${WASM} OUTPUT_VARIABLE encoded COMMAND_ERROR_IS_FATAL ANY)
file(READ ${LOADER} loader)
file(WRITE ${OUTPUT} "var quillomatWasm = \"${encoded}\";\n${loader}")
