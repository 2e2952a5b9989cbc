// The baseline of the command line's process benchmarks: a minimal QtCore
// program that makes its application object and ends.
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return 0;
}
