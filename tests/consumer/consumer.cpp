// Converts two words the way a caller of the converter would and checks what it gets: the
// result, the symbols and the position in conversionState, and the trace on standard output.
// Exits 0 when all is as expected.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "conversion/converter.h"
#include "conversion/element_symbols.h"

namespace {

bool expect(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "not as expected: %s\n", what);
    }
    return ok;
}

}  // namespace

int main()
{
    using quillomat::conversionState;
    bool ok = true;

    std::ostringstream trace;
    const bool carbon = quillomat::convertText("carbon", trace);
    ok &= expect(carbon, "carbon is covered");
    ok &= expect(conversionState.symbolCount == 4, "carbon gives four symbols");
    const int carbonSymbols[] = {19, 36, 7, 6};  // Ca Rb O N
    for (int i = 0; i < 4; ++i) {
        ok &= expect(conversionState.symbolIndices[static_cast<std::size_t>(i)] == carbonSymbols[i],
                     "carbon gives Ca Rb O N");
    }
    ok &= expect(conversionState.currentChar == 6, "carbon stops on its terminator");
    ok &= expect(
        trace.str().rfind("Rozpocz\xA9to przetwarzanie znaku 'C' (nast\xA9pny: 'A')\n", 0) == 0,
        "the trace starts at C");

    const bool nag = quillomat::convertText("nag", false);
    ok &= expect(!nag, "nag is not covered");
    ok &= expect(conversionState.symbolCount == 1 && conversionState.symbolIndices[0] == 10,
                 "nag gives Na first");
    ok &= expect(conversionState.currentChar == 2 && conversionState.upperText[2] == 'G',
                 "nag stops at G");
    ok &= expect(quillomat::symbolDisplayForm(quillomat::elementSymbols[10]) == "Na",
                 "Na is written Na");

    std::printf("%s\n", ok ? "the converter works from this project" : "FAILED");
    return ok ? 0 : 1;
}
