// The built program on a pseudo-terminal in a UTF-8 locale, read as the screen gets it.
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "tests/case_name.h"
#include "tests/program_runner.h"

namespace quillomat::harness {
namespace {

using namespace std::string_literals;

// The program on the slave side of a pseudo-terminal whose locale is UTF-8.
class TerminalSession : public testing::Test {
protected:
    void SetUp() override
    {
        start("xterm");
    }

    // Starts the program with TERM set to `term`, or with no TERM at all for nullptr.
    void start(const char* term)
    {
        const std::vector<std::string> command = programCommand();
        winsize size{30, 100, 0, 0};
        pid_ = forkpty(&terminal_, nullptr, nullptr, &size);
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            setenv("LC_ALL", "C.UTF-8", 1);
            if (term != nullptr) {
                setenv("TERM", term, 1);
            } else {
                unsetenv("TERM");
            }
            std::vector<char*> argv;
            argv.reserve(command.size() + 1);
            for (const std::string& word : command) {
                argv.push_back(const_cast<char*>(word.c_str()));
            }
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
    }

    void TearDown() override
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(terminal_);
    }

    // Reads the screen until it holds `text`, or until a deadline passes.
    bool waitFor(const std::string& text)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (screen_.find(text) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(terminal_, screen_, left)) {
                return false;
            }
        }
        return true;
    }

    void type(const std::string& keys) const
    {
        ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    pid_t pid_ = -1;
    int terminal_ = -1;
    std::string screen_;
};

const std::string prompt = "Podaj text do konwersji: ";

TEST_F(TerminalSession, StartScreenIsUtf8AndTitled)
{
    ASSERT_TRUE(waitFor(prompt)) << screen_;
    EXPECT_NE(screen_.find("\x1b]0;Quillomat\a"), std::string::npos) << screen_;
    EXPECT_NE(screen_.find("       (wersja niezbyt doskona\u0142a)\r\n"), std::string::npos)
        << screen_;
}

struct TermCase {
    const char* shows;
    const char* term;
};

class WithoutTitle : public TerminalSession, public testing::WithParamInterface<TermCase> {
protected:
    void SetUp() override
    {
        start(GetParam().term);
    }
};

TEST_P(WithoutTitle, TerminalThatCannotBeTrustedGetsNoEscapeSequence)
{
    ASSERT_TRUE(waitFor(prompt)) << screen_;
    EXPECT_EQ(screen_.find('\x1b'), std::string::npos) << screen_;
    EXPECT_NE(screen_.find("       (wersja niezbyt doskona\u0142a)\r\n"), std::string::npos)
        << screen_;
}

INSTANTIATE_TEST_SUITE_P(Terminal, WithoutTitle,
                         testing::Values(TermCase{"TERM unset", nullptr},
                                         TermCase{"TERM empty", ""}, TermCase{"TERM dumb", "dumb"}),
                         caseName<TermCase>);

struct TypedCase {
    const char* shows;
    std::string keys;
    std::string screenAfter;  // what the screen shows after the program's answer
};

class Typed : public TerminalSession, public testing::WithParamInterface<TypedCase> {};

TEST_P(Typed, AnswerShowsInUtf8ThenWaits)
{
    const TypedCase& c = GetParam();
    ASSERT_TRUE(waitFor(prompt)) << screen_;
    type(c.keys);
    EXPECT_TRUE(waitFor(c.screenAfter)) << screen_;
    EXPECT_TRUE(isRunningIdle(pid_));
}

std::string failureAt(const std::string& character)
{
    return "Niestety znak '" + character + "' uniemo\u017Cliwia zamian\u0119 textu :c\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, Typed,
    testing::Values(
        TypedCase{"symbols", "carbon\r", "Gotowe!\r\n\r\nCa Rb O N "},
        TypedCase{"a Polish letter is named as typed", "\u017Caba\r", failureAt("\u017C")},
        TypedCase{"a character code page 852 lacks", "\u20AC\r", failureAt("?")},
        TypedCase{"an invalid UTF-8 byte", "\xFF\r", failureAt("?")},
        // Ctrl+D twice: the first hands over the cut character, the second ends input.
        TypedCase{"a character cut short by the end of input", "\xC5\x04\x04", failureAt("?")},
        // 62 letters and one replacement fit; a replacement per byte would make 64.
        TypedCase{"a character cut short by a blank is one replacement",
                  std::string(62, 'c') + "\xE2\x82 \r", failureAt("?")},
        TypedCase{"a character cut short by the end of input is one replacement",
                  std::string(62, 'c') + "\xE2\x82\x04\x04", failureAt("?")},
        // Ctrl+V makes the terminal pass the next key on as it is, Ctrl+Z and Delete included.
        TypedCase{"a control byte shows as its code page 852 glyph", "ca\x16\x1A" + "bon\r"s,
                  failureAt("\u2192")},
        TypedCase{"the bell byte is drawn, not rung", "\x07\r", failureAt("\u2022")},
        TypedCase{"Ctrl+A", "\x01\r", failureAt("\u263A")},
        TypedCase{"Delete", "\x16\x7F\r", failureAt("\u2302")}),
    caseName<TypedCase>);

}  // namespace
}  // namespace quillomat::harness
