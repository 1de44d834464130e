#pragma once

#include "core/ComboLists.h"
#include "core/LoadWindow.h"
#include "core/LoadWindows.h"
#include "core/MainWindow.h"
#include "model/Catalogue.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// Readable strings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace stavell::apptest {

// The whole program in a working folder made from the demo: every window registered,
// the main window loaded and shown, the fourteen types in its list, the shipped
// pictures beside the settings file. Made once for the test program and kept, as the
// load windows live for the whole run.
class ProgramTest : public ::testing::Test {
public:
    static void SetUpTestSuite();

    // The fourteen keys in the main list's order.
    static QStringList typeKeys();

    // Chooses the type in the main list, as a click on it does.
    static void choose(const QString& key);

    // Chooses the type and presses "Adjust": its load window, shown.
    static LoadWindow& adjust(const QString& key);

    // Closes the load window, which brings the main window back.
    static void close(LoadWindow& window);

    // Runs the window's menu entry of that name.
    static void trigger(LoadWindow& window, const char* action);

    // Where rendered windows go when STAVELL_RENDER_DIR is set; empty otherwise.
    static QString renderDir();
    static void saveShot(QWidget& window, const QString& name);
    // The whole screen, where a window manager's placing shows.
    static void saveScreen(const QString& name);

    static QStringList messages;
};

} // namespace stavell::apptest
