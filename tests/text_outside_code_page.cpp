// Must not compile: a test hands it to the compiler and expects the conversion of its text to
// stop there, because code page 852 has no euro sign. The program's own texts are converted
// the same way, so none of them can hold a character the program could not write.
#include <string_view>

#include "conversion/code_page_852.h"

constexpr std::string_view price = quillomat::codePage852<u8"10 €">;
