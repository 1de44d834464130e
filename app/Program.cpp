/*
 * Sets up the windows and returns with the main window shown; the caller then runs the event loop.
 */
#include "Program.h"

#include "core/ConfigureWindow.h"
#include "core/MainWindow.h"
#include "freighter/Freighter.h"
#include "jets/Jets.h"
#include "regional/Regional.h"

#include <QApplication>

namespace stavell {

void startProgram()
{
    // Only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    regional::registerWindows();
    jets::registerWindows();
    freighter::registerWindows();

    MainWindow& main = form1();
    main.Form_Load();
    main.show();
    // Comes after main.show(), so the raise ends on top; Form4() is called only when
    // configureWindowLoaded() holds.
    if (configureWindowLoaded() && Form4().isVisible()) {
        Form4().raise();
        Form4().activateWindow();
    }
}

} // namespace stavell
