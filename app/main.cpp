// Tarvane: every command-line argument is a file to open.
#include "shell/ProgramEntry.h"

int main(int argc, char *argv[])
{
    return RunTarvane(argc, argv);
}
