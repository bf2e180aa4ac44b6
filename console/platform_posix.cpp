#include "console/platform.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "console/terminal_streams.h"

namespace quillomat {
namespace {

// A terminal that names itself and is not a dumb one: only such a terminal is sent escape
// sequences, which an unknown terminal might print or answer with a beep.
bool isFeatureTerminal(int fd)
{
    const char* term = std::getenv("TERM");
    return isatty(fd) == 1 && term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

}  // namespace

void setUpConsole()
{
    // Pipes and files carry the program's own bytes. A terminal gets them in its own
    // character set, which the user's locale names, also when that set is code page 852:
    // there the control bytes still must not reach the screen raw.
    const bool inputIsTerminal = isatty(STDIN_FILENO) == 1;
    const bool outputIsTerminal = isatty(STDOUT_FILENO) == 1;
    if (inputIsTerminal || outputIsTerminal) {
        std::setlocale(LC_CTYPE, "");
    }
    if (outputIsTerminal) {
        static TerminalOutput output(STDOUT_FILENO);
        std::cout.rdbuf(&output);
    } else {
        static DescriptorOutput output(STDOUT_FILENO);
        std::cout.rdbuf(&output);
    }
    if (inputIsTerminal) {
        static TerminalInput input(STDIN_FILENO);
        std::cin.rdbuf(&input);
    } else {
        static DescriptorInput input(STDIN_FILENO);
        std::cin.rdbuf(&input);
    }
}

void setConsoleTitle(const char* title)
{
    if (!isFeatureTerminal(STDOUT_FILENO)) {
        return;
    }
    // Straight to the terminal: the output buffer would draw the escape and the bell as glyphs.
    std::cout.flush();
    const std::string sequence = std::string("\x1b]0;") + title + '\a';  // OSC 0: set window title
    writeAll(STDOUT_FILENO, sequence.data(), sequence.size());
}

void waitForever()
{
    // pause() returns after a signal whose handler returns; the default handlers of SIGINT,
    // SIGHUP and SIGTERM end the process instead.
    for (;;) {
        pause();
    }
}

}  // namespace quillomat
