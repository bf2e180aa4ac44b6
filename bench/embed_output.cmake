# Writes a header with the start screen and the result for carbon as string literals of
# escaped bytes, so the baseline writes exactly what the program writes.
file(READ ${GOLDEN} screen HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" screen "${screen}")
file(WRITE ${OUTPUT}
  "#pragma once\n"
  "#include <string_view>\n"
  "inline constexpr std::string_view startScreen = \"${screen}\";\n"
  "inline constexpr std::string_view result = \"Gotowe!\\n\\nCa Rb O N \";\n")
