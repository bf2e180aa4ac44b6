#pragma once

// What the dialogue needs from the system it runs on. One implementation per platform.
namespace quillomat {

// Makes standard input and output carry the program's code page 852 bytes. Call before any
// other use of the standard streams.
void setUpConsole();

// Titles the console window. Does nothing when standard output is not a console; a failure
// is ignored.
void setConsoleTitle(const char* title);

// Blocks without using the processor until the process is ended from outside.
[[noreturn]] void waitForever();

}  // namespace quillomat
