#include "app/Program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    stavell::startProgram();
    const int code = QApplication::exec();
    // The program ends at once, as closing the main window says: no window's unload
    // handler runs, and windows held by other libraries need no order of teardown.
    std::fflush(nullptr);
    std::_Exit(code);
}
