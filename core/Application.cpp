#include "Application.h"

#include "core/LoadWindows.h"
#include "model/Catalogue.h"
#include "LoadWindow.h"
#include "MainWindow.h"
#include "StatusDisplay.h"

#include "forms/PictureBox.h"

namespace stavell {

void selectAircraft()
{
    MainWindow& main = form1();
    main.PicDHC->setVisible(true);
    const QString key = typeKey();
    const QString picture = pictureFor(key);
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

void showMainWindow()
{
    form1().show();
}

} // namespace stavell
