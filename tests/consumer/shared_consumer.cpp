// Converts through a shared library that has the converter linked in. Exits 0 when the
// words come back as expected.
#include <cstdio>

#include "spelled_word.h"

int main()
{
    const bool ok = spelledWord("carbon") == "Ca Rb O N " && spelledWord("bacon") == "Ba Co N " &&
                    spelledWord("nag").empty();
    std::printf("%s\n", ok ? "the converter works from a shared library" : "FAILED");
    return ok ? 0 : 1;
}
