/*
 * Hands the arguments to RunCli and returns its exit code.
 */
#include "app/Cli.h"

int main(int argc, char** argv) { return varndel::RunCli(argc, argv); }
