/*
 * Runs convertText on short texts and compares both the returned flag and the complete
 * conversionState with expectations written as readable symbols such as "Ca Rb O N". The
 * parameterized cases cover the greedy choice and the bytes that stop it; two further tests cover
 * what happens to the state between calls. The state is one global, so each check must follow its
 * conversion before another call replaces it. Accepted texts reset that state, which keeps the
 * cases independent of their order.
 */
#include "conversion/converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "conversion/element_symbols.h"

#include "tests/case_name.h"

namespace quillomat {
namespace {

using namespace std::string_literals;

struct ConversionCase {
    const char* shows;
    // A std::string rather than a C string, so that a case can hold a 0 byte and still keep its
    // full length.
    std::string text;
    bool result;
    std::string symbols;  // as people write them: "Ca Rb O N"
    std::int32_t currentChar;
    std::string upperText;  // the bytes before the zero padding
};

// The indices in elementSymbols of symbols as people write them.
std::vector<std::int32_t> indicesOf(const std::string& symbols)
{
    std::vector<std::int32_t> indices;
    std::istringstream words(symbols);
    for (std::string word; words >> word;) {
        // The comparison is case-sensitive, which keeps "Co" (index 26) apart from "C O" (indices
        // 5 and 7).
        const auto* const entry =
            std::find_if(elementSymbols.begin(), elementSymbols.end(),
                         [&word](const ElementSymbol& e) { return symbolDisplayForm(e) == word; });
        EXPECT_NE(entry, elementSymbols.end()) << word << " is no element symbol";
        indices.push_back(static_cast<std::int32_t>(entry - elementSymbols.begin()));
    }
    return indices;
}

// The whole state the converter leaves for a case: every one of the 64 indices and bytes.
ConversionState expectedState(const ConversionCase& c)
{
    // Starting from zero makes the unused slots part of the expectation, so an index or byte left
    // over from an earlier conversion fails the comparison.
    ConversionState state{};
    const std::vector<std::int32_t> indices = indicesOf(c.symbols);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        state.symbolIndices[i] = indices[i];
    }
    state.symbolCount = static_cast<std::int32_t>(indices.size());
    state.currentChar = c.currentChar;
    for (std::size_t i = 0; i < c.upperText.size(); ++i) {
        state.upperText[i] = c.upperText[i];
    }
    return state;
}

void expectState(const ConversionState& expected)
{
    // These are non-fatal checks, so one run reports every field that differs.
    EXPECT_EQ(conversionState.symbolIndices, expected.symbolIndices);
    EXPECT_EQ(conversionState.symbolCount, expected.symbolCount);
    EXPECT_EQ(conversionState.currentChar, expected.currentChar);
    EXPECT_EQ(conversionState.upperText, expected.upperText);
}

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, LeavesResultAndWholeState)
{
    const ConversionCase& c = GetParam();
    SCOPED_TRACE(c.shows);
    EXPECT_EQ(convertText(c.text, false), c.result);
    expectState(expectedState(c));
}

const std::string sixtyThreeH(63, 'h');
const std::string sixtyThreeHydrogens = [] {
    std::string all;
    for (int i = 0; i < 63; ++i) {
        all += "H ";
    }
    return all;
}();

// For "carbon", CA and RB move currentChar to 4, ON is no symbol, and O and N are then taken
// singly, ending at 6. For "nag", NA is taken first and G fits nothing, although N and AG would
// have covered it. upperText is expected in full even where the search stops early or meets an
// inner 0 byte.
INSTANTIATE_TEST_SUITE_P(
    Greedy, Conversion,
    testing::Values(
        ConversionCase{"two letters win, then singles", "carbon", true, "Ca Rb O N", 6, "CARBON"},
        ConversionCase{"CO is one symbol, never C then O", "co", true, "Co", 2, "CO"},
        ConversionCase{"a single after a pair", "cos", true, "Co S", 3, "COS"},
        ConversionCase{"upper case in", "BACON", true, "Ba Co N", 5, "BACON"},
        ConversionCase{"no backtracking to N Ag", "nag", false, "Na", 2, "NAG"},
        ConversionCase{"fails at the first l", "hello", false, "He", 2, "HELLO"},
        ConversionCase{"mixed case folds", "hI", true, "H I", 2, "HI"},
        ConversionCase{"last character takes a single, one step", "h", true, "H", 1, "H"},
        ConversionCase{"last character after a pair", "bac", true, "Ba C", 3, "BAC"},
        ConversionCase{"W alone", "w", true, "W", 1, "W"},
        ConversionCase{"a letter no symbol has", "g", false, "", 0, "G"},
        ConversionCase{"a digit is never covered", "12", false, "", 0, "12"},
        ConversionCase{"a hyphen is never covered", "n-a", false, "N", 1, "N-A"},
        ConversionCase{"bytes from 128 up stay as they are", "\xBEzaba", false, "", 0, "\xBEZABA"},
        ConversionCase{"an inner 0 byte ends the text", "h\0x"s, true, "H", 1, "H\0X"s},
        ConversionCase{"a first 0 byte is an empty text", "\0h"s, false, "", 0, "\0H"s},
        ConversionCase{"empty text", "", false, "", 0, ""},
        ConversionCase{"63 bytes fit", sixtyThreeH, true, sixtyThreeHydrogens, 63,
                       std::string(63, 'H')}),
    caseName<ConversionCase>);

TEST(ConversionLimits, RefusesLongTextAndKeepsTheStateAsItWas)
{
    // Fills the state with non-zero values first, so that clearing it on a refusal would show.
    ASSERT_TRUE(convertText("carbon", false));
    const ConversionState before = conversionState;

    // 64 is the first length past maxTextLength.
    for (const std::size_t length : {std::size_t{64}, std::size_t{1} << 20}) {
        EXPECT_FALSE(convertText(std::string(length, 'h'), false)) << length;
        expectState(before);
    }
}

TEST(ConversionLimits, SecondConversionStartsAfresh)
{
    // Leaves currentChar at 2 and LLO in upperText after the first two bytes; without a reset, the
    // next conversion would begin at index 2 and read those old letters.
    ASSERT_FALSE(convertText("hello", false));
    EXPECT_TRUE(convertText("co", false));
    expectState(expectedState({"", "co", true, "Co", 2, "CO"}));
}

}  // namespace
}  // namespace quillomat
