/*
 * Hands the arguments after the program name to RunLinkTrace and exits with its code.
 */
#include "LinkTraceCommand.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tunbox::RunLinkTrace(args, std::cout, std::cerr);
}
