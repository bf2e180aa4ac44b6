#include "console/platform.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <iostream>

#include "console/console_streams.h"

namespace quillomat {
namespace {

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// The console of a standard handle, through its wide-character calls. Its units are UTF-16,
// as char16_t's are, and the calls take them as untyped buffers.
class WindowsConsole final : public Console {
public:
    explicit WindowsConsole(HANDLE handle) : handle_(handle) {}

    std::size_t write(const char16_t* units, std::size_t size) override
    {
        DWORD written = 0;
        if (WriteConsoleW(handle_, units, static_cast<DWORD>(size), &written, nullptr) == 0) {
            return 0;
        }
        return written;
    }

    std::size_t read(char16_t* units, std::size_t size) override
    {
        DWORD got = 0;
        if (ReadConsoleW(handle_, units, static_cast<DWORD>(size), &got, nullptr) == 0) {
            return 0;
        }
        return got;
    }

private:
    HANDLE handle_;
};

}  // namespace

void setUpConsole()
{
    std::ios::sync_with_stdio(false);

    // On a console the text is translated; on a pipe or a file the bytes pass unchanged:
    // no CR before each LF on the way out, and no end of input at a 0x1A byte on the way in.
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (isConsole(output)) {
        static WindowsConsole outputConsole(output);
        static ConsoleOutput consoleOutput(outputConsole);
        std::cout.rdbuf(&consoleOutput);
    } else {
        std::fflush(stdout);
        _setmode(_fileno(stdout), _O_BINARY);
    }
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (isConsole(input)) {
        static WindowsConsole inputConsole(input);
        static ConsoleInput consoleInput(inputConsole);
        std::cin.rdbuf(&consoleInput);
    } else {
        _setmode(_fileno(stdin), _O_BINARY);
    }
}

void setConsoleTitle(const char* title)
{
    // The title belongs to the console window, whatever standard output is bound to; without
    // a console the call fails, and that is ignored.
    SetConsoleTitleA(title);
}

void waitForever()
{
    for (;;) {
        Sleep(INFINITE);
    }
}

}  // namespace quillomat
