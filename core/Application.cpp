/*
 * Joins the main window, the load windows and the shared load state, with the typeKey of the
 * moment choosing which window and files take part.
 */
#include "Application.h"

#include "LoadWindow.h"
#include "LoadWindows.h"
#include "MainWindow.h"
#include "StatusDisplay.h"
#include "UserAction.h"

#include "forms/PictureBox.h"
#include "forms/Random.h"
#include "model/Catalogue.h"
#include "model/Configuration.h"
#include "model/LoadState.h"

namespace stavell {

void selectAircraft()
{
    const UserAction action;
    MainWindow& main = form1();
    main.PicDHC->setVisible(true);
    const QString key = typeKey();
    const QString picture = pictureFor(key);
    // A name outside the catalogue prepares no load window, but the summary below is still
    // written.
    if (!picture.isEmpty()) {
        // A missing picture leaves the box blank.
        main.PicDHC->loadPicture(picture);
        if (LoadWindow* window = loadWindowFor(key)) {
            window->Form_Load();
            window->mnuload_Click();
            showStatus(*window);
        }
    }
    main.showSummary();
}

void endAdjust()
{
    form1().endAdjust();
}

void showMainWindow()
{
    form1().show();
}

void loadConfiguration()
{
    const UserAction action;
    report(readConfiguration(state(), typeKey()));
    // Runs even after reported problems, so the status follows whatever state the read left.
    if (LoadWindow* window = loadWindowFor(typeKey()))
        showStatus(*window);
}

bool saveConfiguration()
{
    const UserAction action;
    const Problems problems = writeConfiguration(state(), typeKey(), forms::today());
    report(problems);
    // Any problem makes this false, and it has already been reported by then.
    return problems.isEmpty();
}

} // namespace stavell
