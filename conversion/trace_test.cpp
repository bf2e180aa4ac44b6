#include "conversion/trace.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "conversion/converter.h"

namespace quillomat {
namespace {

using namespace std::string_literals;

// Standard output as the converter sees it, remembering where each flush happened.
class CapturedOutput : public std::stringbuf {
public:
    CapturedOutput() : previous_(std::cout.rdbuf(this)) {}
    ~CapturedOutput() override
    {
        std::cout.rdbuf(previous_);
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    [[nodiscard]] std::vector<std::string> lines() const
    {
        std::vector<std::string> all;
        std::istringstream in(str());
        for (std::string line; std::getline(in, line);) {
            all.push_back(line);
        }
        return all;
    }

    std::vector<std::size_t> flushedAt;

protected:
    int sync() override
    {
        flushedAt.push_back(str().size());
        return 0;
    }

private:
    std::streambuf* previous_;
};

std::string comparison(const std::string& entry, const std::string& chars, int currentChar, int o,
                       int s)
{
    return "Pierwiastek: " + entry + "; Znaki: " + chars +
           "; currentChar = " + std::to_string(currentChar) + "; o = " + std::to_string(o) +
           "; s = " + std::to_string(s);
}

TEST(Trace, CoNarratesOnePairFoundAtCobalt)
{
    CapturedOutput output;
    ASSERT_TRUE(convertText("co", true));

    std::string expected =
        "Rozpocz\xA9to przetwarzanie znaku 'C' (nast\xA9pny: 'O')\n"
        "foundSymbol = 0; o = 0\n";
    const std::string upToCobalt[] = {"H\0"s, "HE",   "LI", "BE", "B\0"s, "C\0"s, "N\0"s,
                                      "O\0"s, "F\0"s, "NE", "NA", "MG",   "AL",   "SI",
                                      "P\0"s, "S\0"s, "CL", "AR", "K\0"s, "CA",   "SC",
                                      "TI",   "V\0"s, "CR", "MN", "FE",   "CO"};
    for (int s = 0; s <= 26; ++s) {
        expected += comparison(upToCobalt[s], "CO", 0, 0, s) + "\n";
    }
    expected +=
        "Pierwiastek CO pasuje do znak\xA2w 'C' i 'O'!\n"
        "o = 1\n";
    EXPECT_EQ(output.str(), expected);
}

TEST(Trace, FlushesAfterEndsOfLineOnly)
{
    CapturedOutput output;
    ASSERT_TRUE(convertText("co", true));

    // Lines that end with an end of line are flushed; the start and match lines end with a
    // plain line feed and are not.
    std::vector<std::size_t> expectedFlushes;
    std::size_t end = 0;
    for (const std::string& line : output.lines()) {
        end += line.size() + 1;
        if (line.rfind("Rozpocz", 0) != 0 && line.rfind("Pierwiastek CO", 0) != 0) {
            expectedFlushes.push_back(end);
        }
    }
    EXPECT_EQ(output.flushedAt, expectedFlushes);
}

std::string positionStart(const std::string& chars)
{
    return "Rozpocz\xA9to przetwarzanie znaku '" + chars.substr(0, 1) + "' (nast\xA9pny: '" +
           chars.substr(1, 1) + "')\n";
}

// One whole pass at currentChar: its start, the comparisons with the entries 0 to `through`,
// the match line when there is one, and its end.
std::string pass(int o, const std::string& chars, int currentChar, int through,
                 const std::string& match = "")
{
    std::string narration = "foundSymbol = 0; o = " + std::to_string(o) + "\n";
    for (int s = 0; s <= through; ++s) {
        const ElementSymbol& entry = elementSymbols[static_cast<std::size_t>(s)];
        narration += comparison({entry[0], entry[1]}, chars, currentChar, o, s) + "\n";
    }
    return narration + match + "o = " + std::to_string(o + 1) + "\n";
}

constexpr int lastEntry = 117;

TEST(Trace, LastCharacterIsFollowedByAZeroByteAndASingleMatches)
{
    CapturedOutput output;
    ASSERT_TRUE(convertText("h", true));

    EXPECT_EQ(output.str(), positionStart("H\0"s) + pass(0, "H\0"s, 0, lastEntry) +
                                pass(1, "H\0"s, 0, 0, "Pierwiastek H  pasuje do znaku 'H'!\n"));
}

TEST(Trace, UncoveredCharacterEndsAfterBothFullPasses)
{
    CapturedOutput output;
    ASSERT_FALSE(convertText("hq", true));

    EXPECT_EQ(output.str(), positionStart("HQ") + pass(0, "HQ", 0, lastEntry) +
                                pass(1, "HQ", 0, 0, "Pierwiastek H  pasuje do znaku 'H'!\n") +
                                positionStart("Q\0"s) + pass(0, "Q\0"s, 1, lastEntry) +
                                pass(1, "Q\0"s, 1, lastEntry));
}

TEST(Trace, StartsOnlyWhereASymbolIsSought)
{
    CapturedOutput output;
    ASSERT_TRUE(convertText("carbon", true));

    std::vector<std::string> starts;
    for (const std::string& line : output.lines()) {
        if (line.rfind("Rozpocz", 0) == 0) {
            starts.push_back(line);
        }
    }
    const std::string prefix = "Rozpocz\xA9to przetwarzanie znaku '";
    EXPECT_EQ(starts, (std::vector<std::string>{
                          prefix + "C' (nast\xA9pny: 'A')", prefix + "R' (nast\xA9pny: 'B')",
                          prefix + "O' (nast\xA9pny: 'N')", prefix + "N' (nast\xA9pny: '\0')"s}));
}

TEST(Trace, WritesNothingWhenOffOrWhenNothingIsSearched)
{
    CapturedOutput output;
    convertText("carbon", false);
    convertText("nag", false);
    convertText("", true);
    convertText(std::string(64, 'h'), true);
    EXPECT_EQ(output.str(), "");
    EXPECT_TRUE(output.flushedAt.empty());
}

}  // namespace
}  // namespace quillomat
