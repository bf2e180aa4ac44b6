#include "console/terminal_streams.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <istream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/case_name.h"

namespace quillomat {
namespace {

using namespace std::string_literals;

// A pipe, and the C library's character set switched to `locale` for the test's length, as
// the program switches it to the user's locale on a terminal. C, C.UTF-8 or one of the
// locales the build makes.
class OverAPipe : public testing::Test {
protected:
    static void useLocale(const char* locale)
    {
        setenv("LOCPATH", QUILLOMAT_TEST_LOCALES, 1);
        ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr) << locale;
    }

    void SetUp() override
    {
        ASSERT_EQ(pipe(ends_), 0);
    }

    void TearDown() override
    {
        closeWriteEnd();
        close(ends_[0]);
        std::setlocale(LC_CTYPE, "C");
    }

    void closeWriteEnd()
    {
        if (ends_[1] >= 0) {
            close(ends_[1]);
            ends_[1] = -1;
        }
    }

    std::string readAll()
    {
        closeWriteEnd();
        std::string all;
        char chunk[4096];
        for (ssize_t got = 0; (got = read(ends_[0], chunk, sizeof chunk)) > 0;) {
            all.append(chunk, static_cast<std::size_t>(got));
        }
        return all;
    }

    [[nodiscard]] int readEnd() const
    {
        return ends_[0];
    }

    [[nodiscard]] int writeEnd() const
    {
        return ends_[1];
    }

private:
    int ends_[2] = {-1, -1};
};

struct OutputCase {
    const char* shows;
    const char* locale;
    std::string program;  // code page 852
    std::string screen;   // in the locale's set
};

class ToTerminal : public OverAPipe, public testing::WithParamInterface<OutputCase> {};

TEST_P(ToTerminal, WritesTheScreensCharacters)
{
    const OutputCase& c = GetParam();
    useLocale(c.locale);
    TerminalOutput buffer(writeEnd());
    std::ostream out(&buffer);

    out << c.program << std::flush;

    EXPECT_EQ(readAll(), c.screen);
}

INSTANTIATE_TEST_SUITE_P(
    TerminalStreams, ToTerminal,
    testing::Values(OutputCase{"UTF-8 letters", "C.UTF-8",
                               "doskona\x88"
                               "a \xBE\xA9\n",
                               "doskona\u0142a \u017C\u0119\n"},
                    OutputCase{"UTF-8 glyphs for control bytes, the line feed and 0 kept",
                               "C.UTF-8", "\x07\x1B\x7F\n\0"s, "\u2022\u2190\u2302\n\0"s},
                    OutputCase{"ASCII has neither the letters nor the glyphs", "C",
                               "doskona\x88"
                               "a \x07\x1B\n",
                               "doskona?a ??\n"},
                    // More than the buffer holds at once, so the conversion goes on in pieces.
                    OutputCase{"a long run of letters", "C.UTF-8", std::string(5000, '\x88'),
                               [] {
                                   std::string all;
                                   for (int i = 0; i < 5000; ++i) {
                                       all += "\u0142";
                                   }
                                   return all;
                               }()}),
    caseName<OutputCase>);

struct InputCase {
    const char* shows;
    std::string typed;  // in the locale's set, then the end of input
    std::string program;
    const char* locale = "C.UTF-8";
};

class FromTerminal : public OverAPipe, public testing::WithParamInterface<InputCase> {};

TEST_P(FromTerminal, ReadsCodePage852)
{
    const InputCase& c = GetParam();
    useLocale(c.locale);
    ASSERT_EQ(write(writeEnd(), c.typed.data(), c.typed.size()),
              static_cast<ssize_t>(c.typed.size()));
    closeWriteEnd();
    TerminalInput buffer(readEnd());
    std::istream in(&buffer);

    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.program);
}

INSTANTIATE_TEST_SUITE_P(
    TerminalStreams, FromTerminal,
    testing::Values(InputCase{"letters", "\u017Caba \u0142\n",
                              "\xBE"
                              "aba \x88\n"},
                    InputCase{"control bytes and 0 stay", "\x01\x1A\0"s, "\x01\x1A\0"s},
                    InputCase{"a character the code page lacks", "\u20AC\U0001F600", "??"},
                    InputCase{"an invalid byte",
                              "a\xFF"
                              "b",
                              "a?b"},
                    InputCase{"an incomplete character is one replacement", "\xE2\x82 ", "? "},
                    InputCase{"cut short by the end of input", "c\xE2\x82", "c?"},
                    // glibc's GB18030 decoder calls 0x81 0x30 and any third byte incomplete.
                    InputCase{"GB18030: a blank is never the rest of a character",
                              "\x81"
                              "0 x",
                              "? x", "zh_CN.GB18030"},
                    InputCase{"GB18030: a line feed is never the rest of a character",
                              "\x81"
                              "0\n",
                              "?\n", "zh_CN.GB18030"},
                    // Only 0x81 to 0xFE can follow 0x81 0x30 in a character.
                    InputCase{"GB18030: a letter after 0x81 0x30 starts the next character",
                              "\x81"
                              "0n",
                              "?n", "zh_CN.GB18030"},
                    // The decoder holds each letter back until it has seen the next byte, and
                    // the last until the end of input.
                    InputCase{"TCVN5712-1: letters held back by the decoder", "carbon", "carbon",
                              "vi_VN.TCVN5712-1"},
                    // 0xB3 is the combining acute accent; code page 852 has the letter whole.
                    InputCase{"TCVN5712-1: a letter and a combining mark are one character",
                              "a\xB3", "\xA0", "vi_VN.TCVN5712-1"}),
    caseName<InputCase>);

struct SplitCase {
    const char* shows;
    const char* locale;
    std::vector<std::string> reads;  // what each read brings, in the locale's set
    std::string program;
};

class SplitBetweenReads : public OverAPipe, public testing::WithParamInterface<SplitCase> {};

TEST_P(SplitBetweenReads, ReadsTheSameCharacters)
{
    const SplitCase& c = GetParam();
    useLocale(c.locale);
    TerminalInput buffer(readEnd());
    std::istream in(&buffer);
    const int fd = writeEnd();
    std::thread typist([fd, &c] {
        for (const std::string& bytes : c.reads) {
            ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::string read(c.program.size(), '\0');
    in.read(read.data(), static_cast<std::streamsize>(read.size()));
    typist.join();

    EXPECT_EQ(read, c.program);
}

INSTANTIATE_TEST_SUITE_P(
    TerminalStreams, SplitBetweenReads,
    testing::Values(SplitCase{"UTF-8: a character in two reads is one character",
                              "C.UTF-8",
                              {"a\xC5",
                               "\x82"
                               "b"},
                              "a\x88"
                              "b"},
                    // As a terminal out of canonical mode gives them: each read ends on a
                    // letter that the decoder holds back.
                    SplitCase{"TCVN5712-1: one key a read",
                              "vi_VN.TCVN5712-1",
                              {"b", "a", "c", "o", "n", "\n"},
                              "bacon\n"},
                    // A letter held back at the end of a full read, with more already waiting,
                    // and a full read after it make one character more than the buffer holds:
                    // the last comes with the next call.
                    SplitCase{"TCVN5712-1: a held-back letter before a full read",
                              "vi_VN.TCVN5712-1",
                              {std::string(4096, 'a') + std::string(4096, '\n')},
                              std::string(4096, 'a') + std::string(4096, '\n')}),
    caseName<SplitCase>);

TEST_F(OverAPipe, AFullNonBlockingPipeIsWaitedForNotWrittenPast)
{
    ASSERT_EQ(fcntl(writeEnd(), F_SETFL, O_NONBLOCK), 0);
    const std::string chunk(4096, 'x');
    std::size_t filled = 0;
    for (ssize_t written = 0; (written = write(writeEnd(), chunk.data(), chunk.size())) > 0;) {
        filled += static_cast<std::size_t>(written);
    }
    const int fd = writeEnd();
    std::thread program([fd] {
        DescriptorOutput buffer(fd);
        std::ostream out(&buffer);
        out << "Gotowe!" << std::flush;
    });

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::string drained(filled, '\0');
    for (std::size_t got = 0; got < filled;) {
        const ssize_t now = read(readEnd(), drained.data() + got, filled - got);
        ASSERT_GT(now, 0);
        got += static_cast<std::size_t>(now);
    }
    program.join();

    EXPECT_EQ(readAll(), "Gotowe!");
}

// Runs `wait` in a child process in which poll() cannot work at all: with no descriptors
// allowed, it fails with EINVAL at once. Returns whether the child got out within two seconds,
// rather than retrying the failed wait forever at full speed.
bool givesUpWhenPollFails(const std::function<void()>& wait)
{
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noDescriptors{0, 0};
        setrlimit(RLIMIT_NOFILE, &noDescriptors);
        wait();
        _exit(0);
    }
    for (int tenth = 0; tenth < 20; ++tenth) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

TEST_F(OverAPipe, AWaitThatCannotBeMadeEndsTheRead)
{
    ASSERT_EQ(fcntl(readEnd(), F_SETFL, O_NONBLOCK), 0);
    const int fd = readEnd();

    EXPECT_TRUE(givesUpWhenPollFails([fd] {
        char byte = 0;
        readSome(fd, &byte, 1);
    })) << "readSome spins on an empty non-blocking pipe once poll fails";
}

TEST_F(OverAPipe, AWaitThatCannotBeMadeEndsTheWrite)
{
    ASSERT_EQ(fcntl(writeEnd(), F_SETFL, O_NONBLOCK), 0);
    const std::string chunk(4096, 'x');
    while (write(writeEnd(), chunk.data(), chunk.size()) > 0) {
    }
    const int fd = writeEnd();

    EXPECT_TRUE(givesUpWhenPollFails([fd] { writeAll(fd, "x", 1); }))
        << "writeAll spins on a full non-blocking pipe once poll fails";
}

}  // namespace
}  // namespace quillomat
