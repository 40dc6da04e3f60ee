/*
 * Program entry: runs the program with the VHF variant and returns its exit code.
 */
#include "QtProgram.h"

int main(int argc, char** argv)
{
    return zt::RunProgram(zt::VhfVariant(), argc, argv);
}
