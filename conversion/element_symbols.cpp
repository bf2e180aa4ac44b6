#include "conversion/element_symbols.h"

namespace quillomat {

ConversionState conversionState{};

std::string symbolDisplayForm(const ElementSymbol& symbol)
{
    std::string form(1, symbol[0]);
    if (symbol[1] != '\0') {
        // The table holds upper-case ASCII letters only.
        form += static_cast<char>(symbol[1] - 'A' + 'a');
    }
    return form;
}

}  // namespace quillomat
