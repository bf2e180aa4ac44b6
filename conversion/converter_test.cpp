#include "conversion/converter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "conversion/element_symbols.h"

#include "tests/case_name.h"

namespace quillomat {
namespace {

using namespace std::string_literals;

struct ConversionCase {
    const char* shows;
    std::string text;
    bool result;
    std::vector<std::int32_t> symbols;
    std::int32_t currentChar;
    std::string upperText;  // the bytes before the zero padding
};

// The whole state the converter leaves for a case: every one of the 64 indices and bytes.
ConversionState expectedState(const ConversionCase& c)
{
    ConversionState state{};
    for (std::size_t i = 0; i < c.symbols.size(); ++i) {
        state.symbolIndices[i] = c.symbols[i];
    }
    state.symbolCount = static_cast<std::int32_t>(c.symbols.size());
    state.currentChar = c.currentChar;
    for (std::size_t i = 0; i < c.upperText.size(); ++i) {
        state.upperText[i] = c.upperText[i];
    }
    return state;
}

void expectState(const ConversionState& expected)
{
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

INSTANTIATE_TEST_SUITE_P(
    Greedy, Conversion,
    testing::Values(
        ConversionCase{
            "two letters win, then singles", "carbon", true, {19, 36, 7, 6}, 6, "CARBON"},
        ConversionCase{"CO is one symbol, never C then O", "co", true, {26}, 2, "CO"},
        ConversionCase{"a single after a pair", "cos", true, {26, 15}, 3, "COS"},
        ConversionCase{"upper case in", "BACON", true, {55, 26, 6}, 5, "BACON"},
        ConversionCase{"no backtracking to N Ag", "nag", false, {10}, 2, "NAG"},
        ConversionCase{"fails at the first l", "hello", false, {1}, 2, "HELLO"},
        ConversionCase{"mixed case folds", "hI", true, {0, 52}, 2, "HI"},
        ConversionCase{"last character takes a single, one step", "h", true, {0}, 1, "H"},
        ConversionCase{"last character after a pair", "bac", true, {55, 5}, 3, "BAC"},
        ConversionCase{"W alone", "w", true, {73}, 1, "W"},
        ConversionCase{"a letter no symbol has", "g", false, {}, 0, "G"},
        ConversionCase{"a digit is never covered", "12", false, {}, 0, "12"},
        ConversionCase{"a hyphen is never covered", "n-a", false, {6}, 1, "N-A"},
        ConversionCase{"bytes from 128 up stay as they are", "\xBEzaba", false, {}, 0, "\xBEZABA"},
        ConversionCase{"an inner 0 byte ends the text", "h\0x"s, true, {0}, 1, "H\0X"s},
        ConversionCase{"a first 0 byte is an empty text", "\0h"s, false, {}, 0, "\0H"s},
        ConversionCase{"empty text", "", false, {}, 0, ""},
        ConversionCase{"63 bytes fit", sixtyThreeH, true, std::vector<std::int32_t>(63, 0), 63,
                       std::string(63, 'H')}),
    caseName<ConversionCase>);

TEST(ConversionLimits, RefusesLongTextAndKeepsTheStateAsItWas)
{
    ASSERT_TRUE(convertText("carbon", false));
    const ConversionState before = conversionState;

    for (const std::size_t length : {std::size_t{64}, std::size_t{1} << 20}) {
        EXPECT_FALSE(convertText(std::string(length, 'h'), false)) << length;
        expectState(before);
    }
}

TEST(ConversionLimits, SecondConversionStartsAfresh)
{
    ASSERT_FALSE(convertText("hello", false));
    EXPECT_TRUE(convertText("co", false));
    expectState(expectedState({"", "co", true, {26}, 2, "CO"}));
}

}  // namespace
}  // namespace quillomat
