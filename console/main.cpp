#include "console/dialogue.h"

int main()
{
    quillomat::runDialogue();
}
