// The program: the application, the main window and the forms made at start-up,
// then the message loop until the main window has closed. Every command-line
// argument is a file to open.
#pragma once

int RunTarvane(int argc, char **argv);
