#include "conversion/trace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/converter.h"
#include "conversion/trace_texts.h"

namespace quillomat {
namespace {

using namespace std::string_literals;

// A trace stream that remembers where each flush happened.
class CapturedTrace : public std::stringbuf {
public:
    std::ostream stream{this};
    std::vector<std::size_t> flushedAt;

protected:
    int sync() override
    {
        flushedAt.push_back(str().size());
        return 0;
    }
};

// Standard output, captured for as long as this lives.
class CapturedStandardOutput {
public:
    CapturedStandardOutput() : previous_(std::cout.rdbuf(captured_.rdbuf())) {}
    ~CapturedStandardOutput()
    {
        std::cout.rdbuf(previous_);
    }
    CapturedStandardOutput(const CapturedStandardOutput&) = delete;
    CapturedStandardOutput& operator=(const CapturedStandardOutput&) = delete;

    [[nodiscard]] std::string str() const
    {
        return captured_.str();
    }

private:
    std::ostringstream captured_;
    std::streambuf* previous_;
};

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        all.push_back(line);
    }
    return all;
}

// The trace's lines, from its own texts. `chars` holds the current and the next character.
std::string positionStart(const std::string& chars)
{
    return std::string(trace::startBeforeCurrent) + chars[0] + std::string(trace::startBeforeNext) +
           chars[1] + std::string(trace::startEnd) + "\n";
}

std::string passStart(int o)
{
    return std::string(trace::passStartBeforePass) + std::to_string(o) + "\n";
}

std::string comparison(const std::string& entry, const std::string& chars, int currentChar, int o,
                       int s)
{
    return std::string(trace::comparisonBeforeEntry) + entry +
           std::string(trace::comparisonBeforeCharacters) + chars +
           std::string(trace::comparisonBeforePosition) + std::to_string(currentChar) +
           std::string(trace::comparisonBeforePass) + std::to_string(o) +
           std::string(trace::comparisonBeforeIndex) + std::to_string(s) + "\n";
}

std::string twoLetterMatch(const std::string& chars)
{
    return std::string(trace::twoLetterMatchBeforeSymbol) + chars +
           std::string(trace::twoLetterMatchBeforeCurrent) + chars[0] +
           std::string(trace::twoLetterMatchBeforeNext) + chars[1] +
           std::string(trace::twoLetterMatchEnd) + "\n";
}

std::string oneLetterMatch(char symbol)
{
    return std::string(trace::oneLetterMatchBeforeSymbol) + symbol +
           std::string(trace::oneLetterMatchBeforeCurrent) + symbol +
           std::string(trace::oneLetterMatchEnd) + "\n";
}

std::string passEnd(int o)
{
    return std::string(trace::passEndBeforePass) + std::to_string(o) + "\n";
}

// Lines ended by an end of line are flushed; the start and match lines end with a plain
// line feed inside their text and are not.
TEST(Trace, CoNarratesOnePairFoundAtCobaltFlushingEachEndOfLine)
{
    CapturedTrace trace;
    ASSERT_TRUE(convertText("co", trace.stream));

    std::string expected = positionStart("CO");
    std::vector<std::size_t> expectedFlushes;
    const auto endOfLine = [&](const std::string& line) {
        expected += line;
        expectedFlushes.push_back(expected.size());
    };
    endOfLine(passStart(0));
    const std::string upToCobalt[] = {"H\0"s, "HE",   "LI", "BE", "B\0"s, "C\0"s, "N\0"s,
                                      "O\0"s, "F\0"s, "NE", "NA", "MG",   "AL",   "SI",
                                      "P\0"s, "S\0"s, "CL", "AR", "K\0"s, "CA",   "SC",
                                      "TI",   "V\0"s, "CR", "MN", "FE",   "CO"};
    for (int s = 0; s <= 26; ++s) {
        endOfLine(comparison(upToCobalt[s], "CO", 0, 0, s));
    }
    expected += twoLetterMatch("CO");
    endOfLine(passEnd(1));
    EXPECT_EQ(trace.str(), expected);
    EXPECT_EQ(trace.flushedAt, expectedFlushes);
}

// One whole pass at currentChar: its start, the comparisons with the entries 0 to `through`,
// the match line when there is one, and its end.
std::string pass(int o, const std::string& chars, int currentChar, int through,
                 const std::string& match = "")
{
    std::string narration = passStart(o);
    for (int s = 0; s <= through; ++s) {
        const ElementSymbol& entry = elementSymbols[static_cast<std::size_t>(s)];
        narration += comparison({entry[0], entry[1]}, chars, currentChar, o, s);
    }
    return narration + match + passEnd(o + 1);
}

constexpr int lastEntry = 117;

TEST(Trace, LastCharacterIsFollowedByAZeroByteAndASingleMatches)
{
    CapturedTrace trace;
    ASSERT_TRUE(convertText("h", trace.stream));

    EXPECT_EQ(trace.str(), positionStart("H\0"s) + pass(0, "H\0"s, 0, lastEntry) +
                               pass(1, "H\0"s, 0, 0, oneLetterMatch('H')));
}

TEST(Trace, UncoveredCharacterEndsAfterBothFullPasses)
{
    CapturedTrace trace;
    ASSERT_FALSE(convertText("hq", trace.stream));

    EXPECT_EQ(trace.str(), positionStart("HQ") + pass(0, "HQ", 0, lastEntry) +
                               pass(1, "HQ", 0, 0, oneLetterMatch('H')) + positionStart("Q\0"s) +
                               pass(0, "Q\0"s, 1, lastEntry) + pass(1, "Q\0"s, 1, lastEntry));
}

TEST(Trace, StartsOnlyWhereASymbolIsSought)
{
    CapturedTrace narration;
    ASSERT_TRUE(convertText("carbon", narration.stream));

    std::vector<std::string> starts;
    for (const std::string& line : linesOf(narration.str())) {
        if (line.starts_with(trace::startBeforeCurrent)) {
            starts.push_back(line + "\n");
        }
    }
    EXPECT_EQ(starts, (std::vector<std::string>{positionStart("CA"), positionStart("RB"),
                                                positionStart("ON"), positionStart("N\0"s)}));
}

// The trace's bytes, which callers of the converter read: nahq is covered by a pair (Na) and
// a single (H), and Q by nothing, so the golden trace holds every kind of line.
TEST(Trace, NahqIsNarratedByteForByteAsTheGoldenTrace)
{
    std::ifstream golden(QUILLOMAT_GOLDEN_DIR "/trace_nahq.txt", std::ios::binary);
    ASSERT_TRUE(golden.is_open());
    CapturedTrace narration;
    ASSERT_FALSE(convertText("nahq", narration.stream));
    EXPECT_EQ(narration.str(), std::string(std::istreambuf_iterator<char>(golden), {}));
}

// The numbers are the trace's own text: a caller's stream set to another base or a sign
// still gets them in plain decimal.
TEST(Trace, NumbersAreDecimalWhateverTheStreamIsSetTo)
{
    CapturedTrace plain;
    convertText("hq", plain.stream);
    CapturedTrace formatted;
    formatted.stream << std::hex << std::showpos << std::uppercase;
    convertText("hq", formatted.stream);
    EXPECT_EQ(formatted.str(), plain.str());
}

TEST(Trace, WritesNothingWhenNothingIsSearched)
{
    CapturedTrace trace;
    convertText("", trace.stream);
    convertText(std::string(64, 'h'), trace.stream);
    EXPECT_EQ(trace.str(), "");
    EXPECT_TRUE(trace.flushedAt.empty());
}

// The flag's form of the call, which the dialogue uses, writes to standard output and nowhere
// else: the trace when it is set, nothing when it is clear.
TEST(Trace, TheFlagNarratesOnStandardOutput)
{
    CapturedTrace carbon;
    convertText("carbon", carbon.stream);

    CapturedStandardOutput output;
    convertText("carbon", false);
    convertText("nag", false);
    EXPECT_EQ(output.str(), "");
    convertText("carbon", true);
    EXPECT_EQ(output.str(), carbon.str());
}

}  // namespace
}  // namespace quillomat
