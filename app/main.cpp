#include "core/ConfigureWindow.h"
#include "core/MainWindow.h"
#include "freighter/Freighter.h"
#include "jets/Jets.h"
#include "regional/Regional.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    stavell::regional::registerWindows();
    stavell::jets::registerWindows();
    stavell::freighter::registerWindows();

    stavell::MainWindow& main = stavell::form1();
    main.Form_Load();
    main.show();
    if (stavell::configureWindowLoaded() && stavell::Form4().isVisible()) {
        stavell::Form4().raise();
        stavell::Form4().activateWindow();
    }
    const int code = QApplication::exec();
    // The program ends at once, as closing the main window says: no window's unload
    // handler runs, and windows held by other libraries need no order of teardown.
    std::fflush(nullptr);
    std::_Exit(code);
}
