// The native side of the web page's tests, in UTF-8 through the program's own code page 852
// table, so that they compare text with the page without a table of their own:
//   quillomat_native_tool trace HEX   the trace of convertText on the bytes written in hex
//   quillomat_native_tool decode      standard input, code page 852, as UTF-8
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "console/code_page_852.h"
#include "conversion/converter.h"

namespace {

void writeUtf8(std::string_view bytes, std::ostream& out)
{
    for (const char byte : bytes) {
        const char32_t c = quillomat::fromCodePage852(byte);
        if (c < 0x80) {
            out.put(static_cast<char>(c));
        } else if (c < 0x800) {
            out.put(static_cast<char>(0xC0 | (c >> 6))).put(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.put(static_cast<char>(0xE0 | (c >> 12)))
                .put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)))
                .put(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "decode") {
        const std::string bytes{std::istreambuf_iterator<char>(std::cin), {}};
        writeUtf8(bytes, std::cout);
        return 0;
    }
    if (mode != "trace" || argc != 3) {
        std::cerr << "usage: quillomat_native_tool trace HEX | decode\n";
        return 2;
    }
    const std::string_view hex = argv[2];
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        text += static_cast<char>(std::strtol(std::string(hex.substr(i, 2)).c_str(), nullptr, 16));
    }
    std::ostringstream trace;
    quillomat::convertText(text, trace);
    writeUtf8(trace.str(), std::cout);
    return 0;
}
