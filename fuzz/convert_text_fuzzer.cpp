// Feeds any bytes to convertText, with the trace on or off, and checks after every call what
// must hold for any text whatever the converter chose.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>

#include "conversion/converter.h"
#include "conversion/element_symbols.h"

namespace {

using quillomat::conversionState;
using quillomat::ConversionState;
using quillomat::ElementSymbol;
using quillomat::elementSymbols;

// Swallows the trace, so the formatting runs but nothing reaches the terminal.
class Discard : public std::streambuf {
public:
    Discard()
    {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

protected:
    int_type overflow(int_type c) override
    {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::not_eof(c);
    }

private:
    std::array<char, 4096> buffer_{};
};

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether any symbol of the kind fits at `at` of the text (which ends at its size).
bool anySymbolAt(const std::string& text, std::size_t at, bool twoLetters)
{
    return std::ranges::any_of(elementSymbols, [&](const ElementSymbol& entry) {
        if (twoLetters) {
            return entry[1] != '\0' && at + 1 < text.size() && entry[0] == text[at] &&
                   entry[1] == text[at + 1];
        }
        return entry[1] == '\0' && entry[0] == text[at];
    });
}

void checkConversion(const std::string& text, bool trace)
{
    const ConversionState before = conversionState;
    static Discard discard;
    static std::ostream traceOutput(&discard);
    const bool result =
        trace ? quillomat::convertText(text, traceOutput) : quillomat::convertText(text, false);
    const ConversionState& after = conversionState;

    if (text.size() > quillomat::maxTextLength) {
        require(!result, "a long text is refused");
        require(std::memcmp(&before, &after, sizeof before) == 0,
                "a refused text leaves the state");
        return;
    }

    std::string upperText;
    for (const char c : text) {
        upperText += upper(c);
    }
    require(std::memcmp(after.upperText.data(), upperText.data(), upperText.size()) == 0 &&
                after.upperText[upperText.size()] == '\0',
            "upperText holds the upper-cased text and its terminator");

    const std::size_t end = std::min(upperText.find('\0'), upperText.size());
    upperText.resize(end);
    const auto consumed = static_cast<std::size_t>(after.currentChar);
    require(after.currentChar >= 0 && consumed <= end, "currentChar stays before the first 0");
    require(after.symbolCount >= 0 && static_cast<std::size_t>(after.symbolCount) <= consumed,
            "no more symbols than bytes consumed");
    require(result == (consumed == end && end > 0), "true exactly when all is covered");

    // The symbols, joined, spell the covered prefix, and each one is the greedy choice.
    std::string spelled;
    for (std::int32_t i = 0; i < after.symbolCount; ++i) {
        const std::int32_t s = after.symbolIndices[static_cast<std::size_t>(i)];
        require(s >= 0 && s < static_cast<std::int32_t>(elementSymbols.size()), "index in table");
        const ElementSymbol& entry = elementSymbols[static_cast<std::size_t>(s)];
        require(entry[1] != '\0' || !anySymbolAt(upperText, spelled.size(), true),
                "a one-letter symbol only where no two-letter one fits");
        spelled += quillomat::symbolDisplayForm(entry);
    }
    for (char& c : spelled) {
        c = upper(c);
    }
    require(spelled == upperText.substr(0, consumed), "symbols spell the covered prefix");
    if (!result && end > 0) {
        require(!anySymbolAt(upperText, consumed, true) && !anySymbolAt(upperText, consumed, false),
                "the conversion stops only where no symbol fits");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        checkConversion("", false);
        return 0;
    }
    // The first byte chooses the trace; the rest is the text.
    const bool trace = (data[0] & 1U) != 0;
    checkConversion(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), trace);
    return 0;
}
