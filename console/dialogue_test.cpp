/*
 * Feeds readAndReport from memory and checks both its answer and how much input it leaves unread.
 * The expected answers are built from the dialogue's own texts, so rewording one breaks nothing
 * here, while line breaks, spaces and the byte named in a failure are still checked. A separate
 * stream buffer records whether a byte past its end was asked for.
 */
#include "console/dialogue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include "console/texts.h"
#include "tests/case_name.h"

namespace quillomat {
namespace {

using namespace std::string_literals;

struct ReportCase {
    const char* shows;
    std::string input;
    std::string output;
    std::string leftUnread;
};

class Report : public testing::TestWithParam<ReportCase> {};

TEST_P(Report, ReadsOneWordAndWritesItsResult)
{
    const ReportCase& c = GetParam();
    SCOPED_TRACE(c.shows);
    std::istringstream in(c.input);
    std::ostringstream out;

    readAndReport(in, out);

    EXPECT_EQ(out.str(), c.output);
    in.clear();
    // The blank that ends a word counts as unread: "carbon\n" leaves "\n".
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.leftUnread);
}

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string all;
    for (std::size_t i = 0; i < times; ++i) {
        all += piece;
    }
    return all;
}

// The answers as the dialogue writes them, from its own texts.
std::string done(const std::string& symbols)
{
    return std::string(texts::done) + "\n\n" + symbols;
}

std::string failureAt(const std::string& character)
{
    return std::string(texts::failureStart) + character + std::string(texts::failureEnd) + "\n";
}

// The limit is spelled out as 63, not taken from maxTextLength, so a changed limit fails here.
const std::string tooLong =
    std::string(texts::tooLongStart) + "63" + std::string(texts::tooLongEnd) + "\n";
const std::string noText = std::string(texts::noText) + "\n";

// Of 100 bytes the reader takes 64, one past the limit, and leaves 36. The length is tested before
// the byte the converter stopped on, so 100 zeros are too long, while a short word that starts
// with a 0 byte counts as no text.
INSTANTIATE_TEST_SUITE_P(
    Dialogue, Report,
    testing::Values(
        ReportCase{"symbols, each with a space", "carbon\n", done("Ca Rb O N "), "\n"},
        ReportCase{"the failure names the upper-cased byte", "nag\n", failureAt("G"), "\n"},
        ReportCase{"a byte from 128 up is named unchanged", "\xBEzaba", failureAt("\xBE"), ""},
        ReportCase{"only the first word", "he llo\n", done("He "), " llo\n"},
        ReportCase{"all six blanks are skipped", " \t\n\v\f\rco\tx", done("Co "), "\tx"},
        ReportCase{"bytes the user's locale may call blank are not",
                   "h\xA0"
                   "o",
                   failureAt("\xA0"), ""},
        ReportCase{"63 bytes fit", std::string(63, 'w'), done(repeated("W ", 63)), ""},
        ReportCase{"64 bytes are too long", std::string(64, 'w') + " w", tooLong, " w"},
        ReportCase{"a longer word is read no further than its 64th byte", std::string(100, 'w'),
                   tooLong, std::string(36, 'w')},
        ReportCase{"0 bytes are a word, too long like any other", std::string(100, '\0'), tooLong,
                   std::string(36, '\0')},
        ReportCase{"no word before the end of input", " \n ", noText, ""},
        ReportCase{"a word that starts with a 0 byte", "\0h\n"s, noText, "\n"}),
    caseName<ReportCase>);

// Input that holds `bytes` and then would wait for more: asking for one byte past them is
// what keeps a program at its prompt.
class StalledInput : public std::streambuf {
public:
    explicit StalledInput(std::string bytes) : bytes_(std::move(bytes))
    {
        // The pointers must aim at the member, which lives as long as the buffer, not at the
        // parameter.
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

    bool askedPastTheEnd = false;

protected:
    int_type underflow() override
    {
        // Reached only once the held bytes are used up. Returning the end of input instead of
        // blocking lets a wrong read fail the test rather than hang it.
        askedPastTheEnd = true;
        return traits_type::eof();
    }

private:
    std::string bytes_;
};

TEST(ReportWithoutWaiting, AWordOf64BytesIsAnsweredWithoutLookingFurther)
{
    // Two blanks and 64 letters: the last letter makes the word too long, and the reader must
    // return there without peeking at a 67th byte.
    StalledInput stalled("  " + std::string(64, 'c'));
    std::istream in(&stalled);
    std::ostringstream out;

    readAndReport(in, out);

    EXPECT_EQ(out.str(), tooLong);
    EXPECT_FALSE(stalled.askedPastTheEnd);
}

}  // namespace
}  // namespace quillomat
