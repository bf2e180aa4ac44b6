#pragma once

// What the dialogue needs from the system it runs on. One implementation per platform.
namespace quillomat {

// Makes standard input and output carry the program's code page 852 bytes: translated from
// and to its own character set where a stream is a terminal or console, unchanged where it
// is a pipe or a file. Call before any other use of the standard streams.
void setUpConsole();

// Titles the console window: on Windows whenever the process has a console, elsewhere only
// when standard output is a terminal that names itself in TERM and is not dumb. A failure is
// ignored.
void setConsoleTitle(const char* title);

// Blocks without using the processor until the process is ended from outside.
[[noreturn]] void waitForever();

}  // namespace quillomat
