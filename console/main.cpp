#include <iostream>

#include "console/dialogue.h"
#include "console/platform.h"
#include "console/texts.h"

// The whole program: the console set up and titled, the dialogue once, then the wait until
// the process is ended from outside.
int main()
{
    quillomat::setUpConsole();
    quillomat::setConsoleTitle(quillomat::texts::title.data());
    quillomat::writeStartScreen(std::cout);
    quillomat::readAndReport(std::cin, std::cout);
    quillomat::waitForever();
}
