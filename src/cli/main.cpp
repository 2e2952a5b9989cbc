// tunbox-rpu-klt-cli: the window's jobs on one unit from a shell; see
// cli/CliProgram.h and `tunbox-rpu-klt-cli --help`.
#include "cli/CliProgram.h"

int main(int argc, char** argv) {
    return tunbox::cli::RunCommandLine(argc, argv);
}
