// The built program on a pseudo-terminal, read as the screen gets it, in the character sets
// people's locales use: UTF-8, plain ASCII, ISO-8859-2 and code page 852 itself, and two whose
// decoders are unlike UTF-8's, GB18030 and TCVN5712-1.
#include <fcntl.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "tests/case_name.h"
#include "tests/program_runner.h"

namespace quillomat::harness {
namespace {

using namespace std::string_literals;

// Where the program stands among its terminal's process groups. Its own group is orphaned
// whenever it is in the background, since its parent, the test, is in another session.
enum class Background { no, sigttinIgnored, sigttinBlocked, orphaned };

// How the program's terminal is set up.
struct Setting {
    const char* locale = "C.UTF-8";  // C.UTF-8, C, or one of the locales the build makes
    const char* term = "xterm";      // nullptr: no TERM at all
    bool inputFromPipe = false;      // standard input a pipe, standard output the terminal
    bool nonBlocking = false;        // the terminal left O_NONBLOCK by an earlier program
    // 0 or more: the terminal out of canonical mode, with this VMIN and readTime as VTIME
    // (stty -icanon min readMin time readTime); -1: canonical, as a terminal starts.
    int readMin = -1;
    int readTime = 0;
    bool inputWriteOnly = false;  // standard input the terminal, opened for writing only
    // Another process group in the terminal's foreground, and SIGTTIN as this says.
    Background background = Background::no;
};

// The program on the slave side of a pseudo-terminal.
class TerminalSession : public testing::Test {
protected:
    void start(const Setting& setting)
    {
        const std::vector<std::string> command = programCommand();
        int pipeToProgram[2] = {-1, -1};
        if (setting.inputFromPipe) {
            ASSERT_EQ(pipe(pipeToProgram), 0);
        }
        winsize size{30, 100, 0, 0};
        pid_ = forkpty(&terminal_, nullptr, nullptr, &size);
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            setenv("LOCPATH", QUILLOMAT_TEST_LOCALES, 1);
            setenv("LC_ALL", setting.locale, 1);
            if (setting.term != nullptr) {
                setenv("TERM", setting.term, 1);
            } else {
                unsetenv("TERM");
            }
            if (setting.inputFromPipe) {
                dup2(pipeToProgram[0], STDIN_FILENO);
                close(pipeToProgram[0]);
                close(pipeToProgram[1]);
            }
            if (setting.nonBlocking) {
                fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
            }
            if (setting.readMin >= 0) {
                termios mode{};
                tcgetattr(STDIN_FILENO, &mode);
                mode.c_lflag &= ~static_cast<tcflag_t>(ICANON);
                mode.c_cc[VMIN] = static_cast<cc_t>(setting.readMin);
                mode.c_cc[VTIME] = static_cast<cc_t>(setting.readTime);
                tcsetattr(STDIN_FILENO, TCSANOW, &mode);
            }
            if (setting.inputWriteOnly) {
                const int writeOnly = open(ttyname(STDOUT_FILENO), O_WRONLY);
                dup2(writeOnly, STDIN_FILENO);
                close(writeOnly);
            }
            if (setting.background != Background::no) {
                putInBackground(setting.background);
            }
            const std::vector<char*> argv = argvOf(command);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        if (setting.inputFromPipe) {
            close(pipeToProgram[0]);
            pipe_ = pipeToProgram[1];
        }
    }

    // Gives the terminal's foreground to a new process group of one idle process, which ends
    // with the program, and sets SIGTTIN as `background` says.
    static void putInBackground(Background background)
    {
        const pid_t foreground = fork();
        if (foreground == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            setpgid(0, 0);
            for (;;) {
                pause();
            }
        }
        setpgid(foreground, foreground);
        tcsetpgrp(STDIN_FILENO, foreground);
        if (background == Background::sigttinIgnored) {
            signal(SIGTTIN, SIG_IGN);
        } else if (background == Background::sigttinBlocked) {
            sigset_t sigttin;
            sigemptyset(&sigttin);
            sigaddset(&sigttin, SIGTTIN);
            sigprocmask(SIG_BLOCK, &sigttin, nullptr);
        }
    }

    void TearDown() override
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(terminal_);
        if (pipe_ >= 0) {
            close(pipe_);
        }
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

    static void writeTo(int fd, const std::string& bytes)
    {
        ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    pid_t pid_ = -1;
    int terminal_ = -1;
    int pipe_ = -1;
    std::string screen_;
};

const std::string prompt = "Podaj text do konwersji: ";

// The screen's bytes in each character set, for the remark line of the start screen (ł) and
// the failure message (ż, ę).
struct Charset {
    const char* shows;
    const char* locale;
    std::string remark;
    std::string cannot;  // "uniemożliwia zamianę"
};

const Charset utf8{"UTF-8", "C.UTF-8", "(wersja niezbyt doskona\u0142a)",
                   "uniemo\u017Cliwia zamian\u0119"};
const Charset ascii{"ASCII", "C", "(wersja niezbyt doskona?a)", "uniemo?liwia zamian?"};
const Charset latin2{"ISO-8859-2", "pl_PL.ISO-8859-2",
                     "(wersja niezbyt doskona\xB3"
                     "a)",
                     "uniemo\xBFliwia zamian\xEA"};
const Charset codePage852{"code page 852", "pl_PL.IBM852",
                          "(wersja niezbyt doskona\x88"
                          "a)",
                          "uniemo\xBEliwia zamian\xA9"};
const Charset gb18030{"GB18030", "zh_CN.GB18030",
                      "(wersja niezbyt doskona\x81"
                      "0\x92"
                      "0a)",
                      "uniemo\x81"
                      "0\x97"
                      "4liwia zamian\x81"
                      "0\x8E"
                      "1"};
const Charset tcvn{"TCVN5712-1", "vi_VN.TCVN5712-1", "(wersja niezbyt doskona?a)",
                   "uniemo?liwia zamian?"};

std::string failureAt(const Charset& charset, const std::string& character)
{
    return "Niestety znak '" + character + "' " + charset.cannot + " textu :c\r\n";
}

class StartScreen : public TerminalSession, public testing::WithParamInterface<Charset> {};

TEST_P(StartScreen, IsInTheTerminalsCharacterSetAndTitled)
{
    start({.locale = GetParam().locale});
    ASSERT_TRUE(waitFor(prompt)) << screen_;
    EXPECT_NE(screen_.find("\x1b]0;Quillomat\a"), std::string::npos) << screen_;
    EXPECT_NE(screen_.find("       " + GetParam().remark + "\r\n"), std::string::npos) << screen_;
}

INSTANTIATE_TEST_SUITE_P(Terminal, StartScreen, testing::Values(utf8, ascii, latin2, codePage852),
                         caseName<Charset>);

struct TermCase {
    const char* shows;
    const char* term;
};

class WithoutTitle : public TerminalSession, public testing::WithParamInterface<TermCase> {};

TEST_P(WithoutTitle, TerminalThatCannotBeTrustedGetsNoEscapeSequence)
{
    start({.term = GetParam().term});
    ASSERT_TRUE(waitFor(prompt)) << screen_;
    EXPECT_EQ(screen_.find('\x1b'), std::string::npos) << screen_;
    EXPECT_NE(screen_.find("       " + utf8.remark + "\r\n"), std::string::npos) << screen_;
}

INSTANTIATE_TEST_SUITE_P(Terminal, WithoutTitle,
                         testing::Values(TermCase{"TERM unset", nullptr},
                                         TermCase{"TERM empty", ""}, TermCase{"TERM dumb", "dumb"}),
                         caseName<TermCase>);

struct TypedCase {
    const char* shows;
    Charset charset;
    std::string keys;
    std::string screenAfter;  // what the screen shows after the program's answer
    Setting setting = {};     // its locale is the charset's
};

class Typed : public TerminalSession, public testing::WithParamInterface<TypedCase> {};

TEST_P(Typed, AnswerShowsInTheTerminalsSetThenWaits)
{
    const TypedCase& c = GetParam();
    Setting setting = c.setting;
    setting.locale = c.charset.locale;
    start(setting);
    ASSERT_TRUE(waitFor(prompt)) << screen_;
    writeTo(terminal_, c.keys);
    EXPECT_TRUE(waitFor(c.screenAfter)) << screen_;
    EXPECT_TRUE(isRunningIdle(pid_));
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, Typed,
    testing::Values(
        TypedCase{"symbols", utf8, "carbon\r", "Gotowe!\r\n\r\nCa Rb O N "},
        TypedCase{"a Polish letter is named as typed", utf8, "\u017Caba\r",
                  failureAt(utf8, "\u017C")},
        TypedCase{"a character code page 852 lacks", utf8, "\u20AC\r", failureAt(utf8, "?")},
        TypedCase{"an invalid UTF-8 byte", utf8, "\xFF\r", failureAt(utf8, "?")},
        // Ctrl+D twice: the first hands over the cut character, the second ends input.
        TypedCase{"a character cut short by the end of input", utf8, "\xC5\x04\x04",
                  failureAt(utf8, "?")},
        // 62 letters and one replacement fit; a replacement per byte would make 64.
        TypedCase{"a character cut short by a blank is one replacement", utf8,
                  std::string(62, 'c') + "\xE2\x82 \r", failureAt(utf8, "?")},
        TypedCase{"a character cut short by the end of input is one replacement", utf8,
                  std::string(62, 'c') + "\xE2\x82\x04\x04", failureAt(utf8, "?")},
        // 64 letters and one Ctrl+D: the word is complete and too long, with no more to wait for.
        TypedCase{"64 letters and the end of the line", utf8, std::string(64, 'c') + "\x04",
                  "Niestety text jest za d\u0142ugi (najwy\u017Cej 63 znaki)\r\n"},
        // Ctrl+V makes the terminal pass the next key on as it is, Ctrl+Z and Delete included.
        TypedCase{"a control byte shows as its code page 852 glyph", utf8, "ca\x16\x1A" + "bon\r"s,
                  failureAt(utf8, "\u2192")},
        TypedCase{"the bell byte is drawn, not rung", utf8, "\x07\r", failureAt(utf8, "\u2022")},
        TypedCase{"Ctrl+A", utf8, "\x01\r", failureAt(utf8, "\u263A")},
        TypedCase{"Delete", utf8, "\x16\x7F\r", failureAt(utf8, "\u2302")},
        TypedCase{"ASCII: symbols", ascii, "carbon\r", "Gotowe!\r\n\r\nCa Rb O N "},
        TypedCase{"ASCII: a byte from 128 up is no character", ascii, "\xC5\r",
                  failureAt(ascii, "?")},
        TypedCase{"ASCII: no glyph for the bell", ascii, "\x07\r", failureAt(ascii, "?")},
        TypedCase{"ISO-8859-2: a Polish letter is named as typed", latin2,
                  "\xBF"
                  "aba\r",
                  failureAt(latin2, "\xBF")},
        TypedCase{"ISO-8859-2: no glyph for the bell", latin2, "\x07\r", failureAt(latin2, "?")},
        TypedCase{"code page 852: a Polish letter is named as typed", codePage852,
                  "\xBE"
                  "aba\r",
                  failureAt(codePage852, "\xBE")},
        TypedCase{"code page 852: the bell is not rung", codePage852, "\x07\r",
                  failureAt(codePage852, "?")},
        TypedCase{"code page 852: Escape starts no sequence", codePage852, "\x1B\r",
                  failureAt(codePage852, "?")},
        TypedCase{"code page 852: Ctrl+H erases nothing", codePage852, "\x08\r",
                  failureAt(codePage852, "?")},
        // The decoder calls 0x81 0x30 and any third byte incomplete, Enter's line feed too.
        TypedCase{"GB18030: Enter after an incomplete piece is answered at once", gb18030,
                  "cc\x81"
                  "0\r",
                  failureAt(gb18030, "?")},
        // A blank taken into the piece would make a word of 64.
        TypedCase{"GB18030: a blank after an incomplete piece ends the word", gb18030,
                  std::string(62, 'c') + "\x81" + "0 x\r", failureAt(gb18030, "?")},
        // The decoder holds each letter back until it has seen the next byte.
        TypedCase{"TCVN5712-1: symbols", tcvn, "carbon\r", "Gotowe!\r\n\r\nCa Rb O N "},
        TypedCase{"TCVN5712-1: other symbols", tcvn, "bacon\r", "Gotowe!\r\n\r\nBa Co N "},
        // The 64th letter is one more character whatever follows it, so no 65th byte is waited for.
        TypedCase{"TCVN5712-1: 64 letters out of canonical mode",
                  tcvn,
                  std::string(64, 'c'),
                  "Niestety text jest za d?ugi (najwy?ej 63 znaki)\r\n",
                  {.readMin = 1}},
        // The decoder calls 0x81 0x30 and a letter incomplete, though no fourth byte could
        // follow: the letter is a character of its own.
        TypedCase{"GB18030: a letter after 0x81 0x30 is kept", gb18030,
                  "\x81"
                  "0" +
                      std::string(63, 'n') + "\r",
                  "Niestety text jest za d\x81"
                  "0\x92"
                  "0ugi (najwy\x81"
                  "0\x97"
                  "4ej 63 znaki)\r\n"},
        // Reads that fail at once, with a key pending out of canonical mode, end the input:
        // the answer to no word, and no spinning.
        TypedCase{"a background group with SIGTTIN ignored cannot read",
                  utf8,
                  "c",
                  "Nie podano textu do konwersji\r\n",
                  {.readMin = 1, .background = Background::sigttinIgnored}},
        TypedCase{"a background group with SIGTTIN blocked cannot read",
                  utf8,
                  "c",
                  "Nie podano textu do konwersji\r\n",
                  {.readMin = 1, .background = Background::sigttinBlocked}},
        TypedCase{"an orphaned background group cannot read",
                  utf8,
                  "c",
                  "Nie podano textu do konwersji\r\n",
                  {.readMin = 1, .background = Background::orphaned}},
        TypedCase{"a terminal opened for writing only cannot be read",
                  utf8,
                  "c",
                  "Nie podano textu do konwersji\r\n",
                  {.readMin = 1, .inputWriteOnly = true}}),
    caseName<TypedCase>);

// Standard input a pipe, standard output the terminal: the pipe's bytes are the program's own,
// and the screen still gets them in its set.
TEST_F(TerminalSession, PipeInTerminalOut)
{
    start({.inputFromPipe = true});
    ASSERT_TRUE(waitFor(prompt)) << screen_;
    writeTo(pipe_,
            "\xBE"
            "aba\n");
    EXPECT_TRUE(waitFor(failureAt(utf8, "\u017C"))) << screen_;
    EXPECT_TRUE(isRunningIdle(pid_));
}

// A terminal whose reads can come back empty before a key: the program still waits for the
// user to type, past the second that VTIME 10 lets a read wait.
struct WaitCase {
    const char* shows;
    Setting setting;
    // Another process turns canonical mode on half a second in, while a read waits.
    bool turnsCanonical = false;
};

class Waiting : public TerminalSession, public testing::WithParamInterface<WaitCase> {};

TEST_P(Waiting, ProgramStillWaitsForTheUser)
{
    start(GetParam().setting);
    ASSERT_TRUE(waitFor(prompt)) << screen_;
    std::this_thread::sleep_for(500ms);
    if (GetParam().turnsCanonical) {
        termios mode{};
        ASSERT_EQ(tcgetattr(terminal_, &mode), 0);
        mode.c_lflag |= ICANON;
        ASSERT_EQ(tcsetattr(terminal_, TCSANOW, &mode), 0);
    }
    std::this_thread::sleep_for(1000ms);
    writeTo(terminal_, "carbon\r");
    EXPECT_TRUE(waitFor("Gotowe!\r\n\r\nCa Rb O N ")) << screen_;
    EXPECT_TRUE(isRunningIdle(pid_));
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, Waiting,
    testing::Values(WaitCase{"left non-blocking", {.nonBlocking = true}},
                    WaitCase{"not canonical, min 0 time 0", {.readMin = 0, .readTime = 0}},
                    WaitCase{"not canonical, min 0 time 10", {.readMin = 0, .readTime = 10}},
                    // The read that then comes back empty was made out of canonical mode.
                    WaitCase{"canonical mode turned on while a read waits",
                             {.readMin = 0, .readTime = 10},
                             true}),
    caseName<WaitCase>);

}  // namespace
}  // namespace quillomat::harness
