#pragma once

namespace tunbox::cli {

// The whole of tunbox-rpu-klt-cli: makes the application object (QtCore only),
// reads the command line, finds the data folder and the settings file as the
// window does, activates the language, runs the command against the unit (or
// the simulated one) and prints its result. Returns the exit code.
int RunCommandLine(int argc, char** argv);

} // namespace tunbox::cli
