// Types keys into the console this check runs on, by writing key events into its input
// buffer, then starts quillomat.exe on the same console and checks what it makes of them:
// where Ctrl+Z ends input, how control bytes are drawn, and that the window is titled even
// when standard output is a pipe. Must run on a console (under Wine: in a terminal).
// Usage: quillomat_console_check.exe [PROGRAM]   (default quillomat.exe beside this check)
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "console/texts.h"

namespace {

// Runs the program under test once per case and checks what it answers to keys typed ahead of it.
// Each case empties the console's input buffer, queues the new keys there, and only then starts
// the program, so the keys are already waiting when it reads. The answer comes back either through
// a pipe, compared byte for byte, or from the cells of the screen buffer, searched for a line. A
// case passes only if the program is still running after its answer, and it is killed when the
// case ends. The cases share one console and one failure count, which decides the exit code.
constexpr DWORD answerTimeoutMs = 20000;

HANDLE openConsole(const wchar_t* name)
{
    // Inheritable, because the child gets these very handles as its standard input and output.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inheritable, OPEN_EXISTING, 0, nullptr);
}

// A key press and its release for each unit; control characters carry the Ctrl key.
std::vector<INPUT_RECORD> keyEvents(std::wstring_view keys)
{
    std::vector<INPUT_RECORD> events;
    for (const wchar_t unit : keys) {
        for (const BOOL down : {TRUE, FALSE}) {
            INPUT_RECORD record{};
            record.EventType = KEY_EVENT;
            KEY_EVENT_RECORD& key = record.Event.KeyEvent;
            key.bKeyDown = down;
            key.wRepeatCount = 1;
            key.uChar.UnicodeChar = unit;
            // Tested before the other control characters, since carriage return is 0x0D and would
            // otherwise be sent as Ctrl+M.
            if (unit == L'\r') {
                key.wVirtualKeyCode = VK_RETURN;
            } else if (unit < 0x20) {
                // Maps a control code back to its letter key: 0x1A gives 'A' + 26 - 1 = 'Z', 0x01
                // gives 'A'.
                key.wVirtualKeyCode = static_cast<WORD>('A' + unit - 1);
                key.dwControlKeyState = LEFT_CTRL_PRESSED;
            }
            events.push_back(record);
        }
    }
    return events;
}

// Owns the process and thread handles once started is true. A copy would close them twice, so it
// is passed by reference.
struct Child {
    PROCESS_INFORMATION process{};
    bool started = false;

    ~Child()
    {
        if (started) {
            TerminateProcess(process.hProcess, 0);
            // TerminateProcess returns before the process is gone. Without the wait, the old
            // program could still take keys typed for the next case.
            WaitForSingleObject(process.hProcess, INFINITE);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }

    [[nodiscard]] bool stillRunning() const
    {
        DWORD code = 0;
        return GetExitCodeProcess(process.hProcess, &code) != 0 && code == STILL_ACTIVE;
    }
};

bool start(Child& child, const std::wstring& program, HANDLE input, HANDLE output)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = output;
    // Quoted so that a path with spaces stays one argument, and held in a string of its own
    // because CreateProcessW may write into the buffer.
    std::wstring commandLine = L"\"" + program + L"\"";
    // No creation flags, so the child joins this console instead of getting its own; that is why
    // its title and screen output can be read here.
    child.started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                   nullptr, nullptr, &startup, &child.process) != 0;
    return child.started;
}

struct Check {
    HANDLE input;
    HANDLE screen;
    std::wstring program;
    int failures = 0;

    void report(const char* shows, bool ok, const std::string& detail)
    {
        std::printf("%s: %s%s\n", ok ? "ok" : "FAILED", shows, ok ? "" : detail.c_str());
        std::fflush(stdout);
        failures += ok ? 0 : 1;
    }

    void type(std::wstring_view keys) const
    {
        // Drops whatever the previous case left unread, which the next program would otherwise
        // take as its own input.
        FlushConsoleInputBuffer(input);
        const std::vector<INPUT_RECORD> events = keyEvents(keys);
        DWORD written = 0;
        WriteConsoleInputW(input, events.data(), static_cast<DWORD>(events.size()), &written);
    }

    // Types `keys`, runs the program with its output on a pipe, and compares everything it
    // writes after the prompt with `answer`. Checks the window title on the way.
    void answerOnPipe(const char* shows, std::wstring_view keys, std::string_view answer)
    {
        // Replaces the title the previous case left, so that finding the expected one proves this
        // run set it.
        SetConsoleTitleW(L"check");
        type(keys);
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        HANDLE readEnd = nullptr;
        HANDLE writeEnd = nullptr;
        CreatePipe(&readEnd, &writeEnd, &inheritable, 0);
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
        Child child;
        const bool started = start(child, program, input, writeEnd);
        // The child must hold the only write end: with this copy open, the pipe would not break
        // when the child exits, and the loop below would run until the deadline.
        CloseHandle(writeEnd);

        const std::string_view prompt = quillomat::texts::prompt;
        std::string output;
        const DWORD deadline = GetTickCount() + answerTimeoutMs;
        // Waits for the prompt plus as many bytes as the answer has. With a 10-byte prompt found
        // at offset 5 and an 8-byte answer, that is 23 bytes.
        while (started && GetTickCount() < deadline &&
               (output.find(prompt) == std::string::npos ||
                output.size() < output.find(prompt) + prompt.size() + answer.size())) {
            DWORD ready = 0;
            // Peeking does not block, whereas ReadFile on an empty pipe would, and the deadline
            // would never be looked at.
            if (PeekNamedPipe(readEnd, nullptr, 0, nullptr, &ready, nullptr) == 0) {
                break;
            }
            if (ready == 0) {
                Sleep(10);
                continue;
            }
            std::string chunk(ready, '\0');
            DWORD got = 0;
            ReadFile(readEnd, chunk.data(), ready, &got, nullptr);
            output.append(chunk, 0, got);
        }
        Sleep(300);  // anything written after the answer would show now
        DWORD ready = 0;
        if (PeekNamedPipe(readEnd, nullptr, 0, nullptr, &ready, nullptr) != 0 && ready > 0) {
            // Makes the comparison fail and shows in the message that output went on past the
            // answer.
            output += "<more>";
        }
        const std::size_t afterPrompt = output.find(prompt);
        const std::string got =
            afterPrompt == std::string::npos ? output : output.substr(afterPrompt + prompt.size());
        wchar_t title[64]{};
        GetConsoleTitleW(title, 64);
        const bool titled = std::wstring_view(title) == L"Quillomat";
        report(shows, started && got == answer && child.stillRunning() && titled,
               std::string(": wrote after the prompt \"") + got + "\"" +
                   (titled ? "" : ", and the title is not Quillomat"));
        CloseHandle(readEnd);
    }

    // Types `keys`, runs the program on the console, and looks for `line` on the screen.
    void answerOnScreen(const char* shows, std::wstring_view keys, std::wstring_view line)
    {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(screen, &info);
        const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
        DWORD filled = 0;
        // Wipes the lines of earlier cases, which could otherwise be found as this one's answer.
        FillConsoleOutputCharacterW(screen, L' ', cells, {0, 0}, &filled);
        SetConsoleCursorPosition(screen, {0, 0});
        type(keys);
        Child child;
        const bool started = start(child, program, input, screen);

        std::wstring text;
        const DWORD deadline = GetTickCount() + answerTimeoutMs;
        while (started && GetTickCount() < deadline && text.find(line) == std::wstring::npos) {
            Sleep(50);
            text.assign(cells, L' ');
            DWORD read = 0;
            // Reads the buffer as one run of cells, row after row without line breaks, so a line
            // that wraps at the right edge is still found.
            ReadConsoleOutputCharacterW(screen, text.data(), cells, {0, 0}, &read);
        }
        report(shows, started && text.find(line) != std::wstring::npos && child.stillRunning(),
               ": the line never showed");
    }
};

std::wstring programBesideThisCheck()
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    // Keeps the separator: C:\bin\check.exe gives C:\bin\quillomat.exe. With no separator, npos +
    // 1 is 0 and the bare name remains.
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"quillomat.exe";
}

}  // namespace

int main(int argc, char** argv)
{
    // These names reach the console itself, even when this check's own standard output is
    // redirected.
    Check check{openConsole(L"CONIN$"), openConsole(L"CONOUT$"), programBesideThisCheck()};
    if (argc > 1) {
        const std::string narrow = argv[1];
        check.program.assign(narrow.begin(), narrow.end());
    }
    if (check.input == INVALID_HANDLE_VALUE || check.screen == INVALID_HANDLE_VALUE) {
        std::printf("FAILED: this check needs a console\n");
        return 1;
    }

    // What the program writes on a pipe, its own code page 852 bytes.
    const std::string failureStart(quillomat::texts::failureStart);
    const std::string failureEnd = std::string(quillomat::texts::failureEnd) + "\n";
    const std::string noText = std::string(quillomat::texts::noText) + "\n";
    // The cases below take a piece to be 1024 units, so one more unit after these blanks fills the
    // first piece.
    const std::wstring blanks1023(1023, L' ');

    check.answerOnPipe("Ctrl+Z first on the first line ends input", L"\x1A\r", noText);
    check.answerOnPipe("Ctrl+Z first on a later line ends input", L"\r\x1A\r", noText);
    check.answerOnPipe("Ctrl+Z after a word is part of it", L"carbon\x1A\r",
                       failureStart + "\x1A" + failureEnd);
    // The literal is split after \x1A because the c and a of "carbon" are hex digits and would be
    // read as part of the escape.
    check.answerOnPipe("Ctrl+Z just inside the first piece of a long line",
                       blanks1023 +
                           L"\x1A"
                           L"carbon\r",
                       failureStart + "\x1A" + failureEnd);
    // The extra blank is unit 1024, which makes Ctrl+Z unit 1025. It must be reported as a
    // character, not end the input.
    check.answerOnPipe("Ctrl+Z first in the second piece of a long line",
                       blanks1023 +
                           L" \x1A"
                           L"carbon\r",
                       failureStart + "\x1A" + failureEnd);
    // The surrogate is unit 1024 and is expected as '?', the character the message names instead
    // of the Ctrl+Z after it.
    check.answerOnPipe("a lone high surrogate ending a piece, then Ctrl+Z",
                       blanks1023 +
                           L"\xD83D\x1A"
                           L"carbon\r",
                       failureStart + "?" + failureEnd);

    // On the screen byte 0x1A must show as a glyph, while the pipe cases above expect the raw
    // byte.
    check.answerOnScreen("Ctrl+Z in a word is drawn as an arrow", L"carbon\x1A\r",
                         L"Niestety znak '\u2192' uniemo\u017Cliwia zamian\u0119 textu :c");
    check.answerOnScreen("Ctrl+A is drawn as a face", L"\x01\r", L"Niestety znak '\u263A'");
    check.answerOnScreen("Ctrl+G is drawn as a dot, not rung", L"\x07\r",
                         L"Niestety znak '\u2022'");

    std::printf("%d failed\n", check.failures);
    return check.failures == 0 ? 0 : 1;
}
