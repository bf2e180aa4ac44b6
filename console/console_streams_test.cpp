/*
 * Runs ConsoleOutput and ConsoleInput behind ordinary iostreams against a console held in memory.
 * For output, code page 852 bytes go into a std::ostream and the UTF-16 units that land on the
 * fake's screen are compared; for input, typed lines are queued in the fake and the bytes that the
 * buffer yields are compared. The fake also counts its calls, so the two tests outside the tables
 * can check that a buffer stops calling a console that is done.
 */
#include "console/console_streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <istream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/case_name.h"

namespace quillomat {
namespace {

using namespace std::string_literals;

// A console as the buffers see it. Each read hands back the next typed line, or as much of it
// as fits, and keeps the rest for the next read, as a console in line mode does; with no line
// left the read fails. Each write takes at most `takes` units.
class FakeConsole final : public Console {
public:
    explicit FakeConsole(std::vector<std::u16string> lines = {},
                         std::size_t takes = std::numeric_limits<std::size_t>::max())
        : lines_(std::move(lines)), takes_(takes)
    {
    }

    std::size_t write(const char16_t* units, std::size_t size) override
    {
        // Counted before the limit applies, so a call that takes 0 units shows up too.
        ++writes;
        const std::size_t taken = std::min(size, takes_);
        screen.append(units, taken);
        return taken;
    }

    std::size_t read(char16_t* units, std::size_t size) override
    {
        ++reads;
        if (next_ == lines_.size()) {
            return 0;
        }
        std::u16string& line = lines_[next_];
        // copy stops at the end of the line and adds no terminator. A line of 1027 units read 1024
        // at a time gives 1024, then 3, and only then does next_ move on.
        const std::size_t got = line.copy(units, size);
        line.erase(0, got);
        next_ += line.empty() ? 1 : 0;
        return got;
    }

    std::u16string screen;
    int writes = 0;
    int reads = 0;

private:
    std::vector<std::u16string> lines_;
    std::size_t next_ = 0;
    std::size_t takes_;
};

std::string readAll(ConsoleInput& buffer)
{
    std::istream in(&buffer);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct OutputCase {
    const char* shows;
    std::string program;  // code page 852
    std::u16string screen;
    std::size_t takes = std::numeric_limits<std::size_t>::max();
};

class ToConsole : public testing::TestWithParam<OutputCase> {};

TEST_P(ToConsole, WritesTheScreensCharacters)
{
    const OutputCase& c = GetParam();
    FakeConsole console({}, c.takes);
    ConsoleOutput buffer(console);
    std::ostream out(&buffer);

    // Without the flush, a text shorter than the 4096-byte buffer would stay there and the screen
    // would still be empty when it is compared.
    out << c.program << std::flush;

    EXPECT_EQ(console.screen, c.screen);
}

// The 5000 letters leave as 4096 and then 904, and the 19 units at 3 a call need seven writes. A
// literal is split after \x88 because the a that follows is a hex digit and would join the escape;
// the s suffix keeps the 0 byte, where a plain literal would end.
INSTANTIATE_TEST_SUITE_P(
    ConsoleStreams, ToConsole,
    testing::Values(OutputCase{"letters",
                               "doskona\x88"
                               "a \xBE\xA9\n",
                               u"doskona\u0142a \u017C\u0119\n"},
                    OutputCase{"glyphs for control bytes, the line feed and 0 kept",
                               "\x07\x1A\x1B\x7F\n\0"s, u"\u2022\u2192\u2190\u2302\n\0"s},
                    // More than the buffer holds at once, so it goes out in pieces.
                    OutputCase{"a long run of letters", std::string(5000, '\x88'),
                               std::u16string(5000, u'\u0142')},
                    OutputCase{"a console that takes a few units a call gets them all",
                               "Gotowe!\n\nCa Rb O N ", u"Gotowe!\n\nCa Rb O N ", 3}),
    caseName<OutputCase>);

TEST(ConsoleStreams, AConsoleThatTakesNothingIsGivenUp)
{
    FakeConsole console({}, 0);
    ConsoleOutput buffer(console);
    std::ostream out(&buffer);

    out << "Gotowe!" << std::flush;

    // One call and no more: a retry after 0 would loop for ever, as the count of units left never
    // shrinks.
    EXPECT_EQ(console.writes, 1);
    EXPECT_EQ(console.screen, u"");
}

struct InputCase {
    const char* shows;
    std::vector<std::u16string> typed;  // line by line, then the console fails to read
    std::string program;
};

class FromConsole : public testing::TestWithParam<InputCase> {};

TEST_P(FromConsole, ReadsCodePage852)
{
    const InputCase& c = GetParam();
    FakeConsole console(c.typed);
    ConsoleInput buffer(console);

    EXPECT_EQ(readAll(buffer), c.program);
}

// The buffer asks the console for at most 1024 units a read: a line this long fills the
// first read, and what follows comes with the second.
const std::u16string firstRead(1024, u'a');

// In the split pair, 1023 letters and the high surrogate fill the first read, so the low one opens
// the second and the two give one '?'. The Ctrl+Z after 1024 letters also opens a second read, but
// atLineStart_ is still false from the last letter. A high surrogate that ends the input is held
// until the next read brings nothing, and only then replaced.
INSTANTIATE_TEST_SUITE_P(
    ConsoleStreams, FromConsole,
    testing::Values(
        InputCase{"letters",
                  {u"\u017Caba \u0142\r\n"},
                  "\xBE"
                  "aba \x88\r\n"},
        InputCase{"control characters and 0 stay", {u"\x01\x1B\0\r\n"s}, "\x01\x1B\0\r\n"s},
        InputCase{"a character the code page lacks", {u"\u20AC\r\n"}, "?\r\n"},
        InputCase{"a character beyond 16 bits is one replacement", {u"a\U0001F600b"}, "a?b"},
        InputCase{"an unpaired high surrogate", {u"\xD83Dx"}, "?x"},
        InputCase{"an unpaired low surrogate", {u"\xDE00x"}, "?x"},
        InputCase{"a high surrogate cut short by the end of input", {u"a\xD83D"}, "a?"},
        InputCase{"a pair split between two reads is one character",
                  {firstRead.substr(1) + u"\U0001F600b\r\n"},
                  std::string(1023, 'a') + "?b\r\n"},
        InputCase{"Ctrl Z first on the first line ends the input", {u"\x1A\r\n", u"ca\r\n"}, ""},
        InputCase{"Ctrl Z first on a later line ends the input",
                  {u"ca\r\n",
                   u"\x1A"
                   u"b\r\n",
                   u"co\r\n"},
                  "ca\r\n"},
        InputCase{"Ctrl Z after the first key is a character",
                  {u"c\x1A\r\n", u"a\r\n"},
                  "c\x1A\r\na\r\n"},
        InputCase{"Ctrl Z that starts the second read of a long line is a character",
                  {firstRead + u"\x1A\r\n"},
                  std::string(1024, 'a') + "\x1A\r\n"},
        InputCase{"a console that cannot be read has no input", {}, ""}),
    caseName<InputCase>);

TEST(ConsoleStreams, TheConsoleIsNotReadAgainAfterCtrlZ)
{
    FakeConsole console({u"ca\r\n", u"\x1A\r\n", u"co\r\n"});
    ConsoleInput buffer(console);
    std::istream in(&buffer);

    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "ca\r\n");
    in.clear();
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());

    // One read for the ca line and one for the Ctrl+Z; after that underflow answers from
    // endOfInput_, so the co line stays in the fake.
    EXPECT_EQ(console.reads, 2);
}

}  // namespace
}  // namespace quillomat
