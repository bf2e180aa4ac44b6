#include "console/platform.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>

namespace quillomat {
namespace {

bool isConsole(DWORD standardHandle)
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}

}  // namespace

void setUpConsole()
{
    std::ios::sync_with_stdio(false);
    // On a pipe or a file the bytes pass unchanged: no CR before each LF on the way out, and
    // no end of input at a 0x1A byte on the way in.
    if (!isConsole(STD_OUTPUT_HANDLE)) {
        _setmode(_fileno(stdout), _O_BINARY);
    }
    if (!isConsole(STD_INPUT_HANDLE)) {
        _setmode(_fileno(stdin), _O_BINARY);
    }
}

void setConsoleTitle(const char* title)
{
    if (isConsole(STD_OUTPUT_HANDLE)) {
        SetConsoleTitleA(title);
    }
}

void waitForever()
{
    for (;;) {
        Sleep(INFINITE);
    }
}

}  // namespace quillomat
