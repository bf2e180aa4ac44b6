#include "conversion/code_page_852.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace quillomat {
namespace {

// Whether a literal converts at compile time: false where the conversion is not a constant
// expression, which is what stops the build of codePage852<text>.
template <Utf8Literal text>
concept ConvertsAtCompileTime = requires
{
    typename std::integral_constant<std::size_t, encodeCodePage852(text).size>;
};

TEST(CodePage852Text, LettersOfOneTwoAndThreeBytesBecomeTheirBytes)
{
    EXPECT_EQ(codePage852<u8"Gotowe!\t:c">, "Gotowe!\t:c");
    EXPECT_EQ(codePage852<u8"doskonała, zamianę, znaków, uniemożliwia">,
              "doskona\x88"
              "a, zamian\xA9, znak\xA2w, uniemo\xBEliwia");
    EXPECT_EQ(codePage852<u8"ĄŚŹŻ░█■\u00A0">, "\xA4\x97\x8D\xBD\xB0\xDB\xFE\xFF");
    EXPECT_EQ(codePage852<u8"">, "");
}

// The text is followed by a 0 byte, so that data() can go where a C string is expected.
TEST(CodePage852Text, IsFollowedByAZeroByte)
{
    constexpr std::string_view text = codePage852<u8"żaba">;
    EXPECT_EQ(std::strlen(text.data()), text.size());
}

// Every character of the table, written in UTF-8, converts to its own byte.
consteval bool everyCharacterConvertsToItsByte()
{
    for (unsigned byte = 0x01; byte <= 0xFF; ++byte) {
        const char32_t c = fromCodePage852(static_cast<char>(byte));
        char8_t units[5]{};
        if (c < 0x80) {
            units[0] = static_cast<char8_t>(c);
        } else if (c < 0x800) {
            units[0] = static_cast<char8_t>(0xC0U | (c >> 6U));
            units[1] = static_cast<char8_t>(0x80U | (c & 0x3FU));
        } else {
            units[0] = static_cast<char8_t>(0xE0U | (c >> 12U));
            units[1] = static_cast<char8_t>(0x80U | ((c >> 6U) & 0x3FU));
            units[2] = static_cast<char8_t>(0x80U | (c & 0x3FU));
        }
        const auto encoded = encodeCodePage852(Utf8Literal<5>(units));
        if (static_cast<unsigned char>(encoded.bytes[0]) != byte) {
            return false;
        }
    }
    return true;
}

TEST(CodePage852Text, EveryCharacterOfTheCodePageConverts)
{
    static_assert(everyCharacterConvertsToItsByte());
}

// Each of these stops the build where it is written as codePage852<...>.
TEST(CodePage852Text, RefusesAtCompileTimeWhatTheCodePageCannotWrite)
{
    static_assert(ConvertsAtCompileTime<u8"uniemożliwia zamianę">);
    // g++ 10 (Debian 11's) stops the build at a failed constant expression inside a
    // requires-expression rather than calling it unsatisfied; there the build check of
    // tests/text_outside_code_page.cpp alone shows the refusal.
#if defined(__clang__) || !defined(__GNUC__) || __GNUC__ >= 11
    static_assert(!ConvertsAtCompileTime<u8"100 €">, "a character the code page lacks");
    static_assert(!ConvertsAtCompileTime<u8"mañana">, "one of two bytes in UTF-8");
    static_assert(!ConvertsAtCompileTime<u8"😀">, "one of four bytes in UTF-8");
    static_assert(!ConvertsAtCompileTime<u8"a\x80">, "a continuation byte alone");
    static_assert(!ConvertsAtCompileTime<u8"a\xC5">, "a character cut short");
    static_assert(!ConvertsAtCompileTime<u8"\xC5z">, "a lead byte before a letter");
    static_assert(!ConvertsAtCompileTime<u8"\xE0\x81\x81">, "an overlong A");
#endif
}

}  // namespace
}  // namespace quillomat
