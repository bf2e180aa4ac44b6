#include "console/platform.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace quillomat {
namespace {

bool isFeatureTerminal(int fd)
{
    const char* term = std::getenv("TERM");
    return isatty(fd) == 1 && (term == nullptr || std::strcmp(term, "dumb") != 0);
}

}  // namespace

void setUpConsole()
{
    // The program reads and writes through iostreams only, so they need not stay in step
    // with C stdio; unsynchronised streams buffer, which matters for very long words.
    std::ios::sync_with_stdio(false);
}

void setConsoleTitle(const char* title)
{
    if (!isFeatureTerminal(STDOUT_FILENO)) {
        return;
    }
    std::cout << "\x1b]0;" << title << '\a' << std::flush;  // OSC 0: set icon name and window title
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
