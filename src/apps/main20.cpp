/*
 * Runs the 2020 edition in the current folder and returns its exit code.
 */
#include "assembly.h"
#include "shell/start.h"

int main(int argc, char **argv)
{
    return runInCurrentFolder(argc, argv, zentavir20());
}
