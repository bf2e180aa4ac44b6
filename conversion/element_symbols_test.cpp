/*
 * Checks the symbol table's contents and the display form derived from it, including the
 * properties that other code relies on: distinct entries and upper-case letters only.
 */
#include "conversion/element_symbols.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quillomat {
namespace {

TEST(ElementSymbols, DisplayFormLowersOnlyTheSecondLetter)
{
    EXPECT_EQ(symbolDisplayForm(elementSymbols[0]), "H");
    EXPECT_EQ(symbolDisplayForm(elementSymbols[1]), "He");
    // Index 73 is element 74, a one-letter entry whose 0 byte must not reach the result.
    EXPECT_EQ(symbolDisplayForm(elementSymbols[73]), "W");
    EXPECT_EQ(symbolDisplayForm(elementSymbols[117]), "Og");
}

TEST(ElementSymbols, OneLetterEntriesAreExactlyTheFourteenSingleLetterElements)
{
    std::string oneLetter;
    for (const ElementSymbol& entry : elementSymbols) {
        if (entry[1] == '\0') {
            oneLetter += entry[0];
        }
    }
    // Letters are gathered in table order, so this also pins the relative order of these entries.
    EXPECT_EQ(oneLetter, "HBCNOFPSKVYIWU");
}

TEST(ElementSymbols, EntriesAreDistinctUpperCaseLetters)
{
    std::set<std::string> seen;
    for (const ElementSymbol& entry : elementSymbols) {
        EXPECT_TRUE(entry[0] >= 'A' && entry[0] <= 'Z');
        EXPECT_TRUE(entry[1] == '\0' || (entry[1] >= 'A' && entry[1] <= 'Z'));
        // insert reports false in second when an equal entry was already stored.
        EXPECT_TRUE(seen.insert(std::string(entry.begin(), entry.end())).second)
            << symbolDisplayForm(entry) << " appears twice";
    }
}

}  // namespace
}  // namespace quillomat
