/*
 * Hands the command line to runGame and returns its result as the exit code.
 */
#include "app/Entry.h"

int main(int argc, char** argv) { return greenmoot::runGame(argc, argv); }
