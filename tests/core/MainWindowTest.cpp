/*
 * Covers the main window: reading the settings at start, choosing an aircraft, opening its load
 * window and the look of the form. Tests prepare a settings file, aircraft folders and pictures in
 * a working folder, then call the handlers directly and read the labels, lists and picture. Load
 * windows are stood in for by recording ones that note their calls in a list, so the order in
 * which the main window prepares them can be checked. Where a test starts the program several
 * times, it destroys the windows and resets the shared state in between.
 */
#include "MainWindowTestSupport.h"

#include "core/Application.h"
#include "core/ComboLists.h"
#include "core/ConfigureWindow.h"
#include "core/Converter.h"
#include "model/Catalogue.h"

#include "forms/PictureBox.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using namespace stavell;
using stavell::testing::RecordingWindow;
using stavell::testing::WorkingFolderTest;
using stavell::testing::expectPlaced;

namespace {

// The folder that the Configure window's text box holds by design, before any settings are read.
const QString kDesignFolder = QStringLiteral("C:\\program files\\microsoft games\\fs2000");

QStringList summary()
{
    const MainWindow& w = form1();
    return {w.lblbow->text(), w.lblpax->text(), w.lblmf->text(), w.lbltot->text()};
}

const QStringList kEmptySummary = {
    "Basic Operating weight = 0 lb.", "PAX weight =  0 lb.", "Maximum Allowable Fuel weight =  0 lb.",
    "Total weight = 0 lb."};

// A picture of one colour, stored under a name the catalogue uses.
void writePicture(const QString& file, QColor colour)
{
    // The size of PicDHC in pixels, 2460 / 15 by 1755 / 15, so the picture fills the box exactly.
    QImage picture(164, 117, QImage::Format_RGB32);
    picture.fill(colour);
    // The format is named because the files end in .gif, which Qt cannot write. The data is PNG
    // under that name, so reading it back depends on the content and not on the ending.
    ASSERT_TRUE(picture.save(file, "PNG"));
}

} // namespace

class MainWindowStartup : public WorkingFolderTest {};

TEST_F(MainWindowStartup, NoEntriesOpensConfigureWithEmptyListsAndZeroSummary)
{
    struct Case { const char* name; bool writeFile; };
    // A file that holds a folder but no entries has to lead to the same start as no file at all.
    for (const Case& c : {Case{"missing file", false}, Case{"file without entries", true}}) {
        SCOPED_TRACE(c.name);
        if (c.writeFile)
            writeIni(simFolder(), {});
        form1().Form_Load();
        EXPECT_EQ(form1().Combo1->count(), 0);
        EXPECT_EQ(Form4().Combo1->count(), 0);
        EXPECT_EQ(Form4().Combo2->count(), 0);
        EXPECT_TRUE(Form4().isVisible());
        EXPECT_FALSE(Form4().Check2->isChecked());
        EXPECT_EQ(summary(), kEmptySummary);
        EXPECT_TRUE(messages.isEmpty());
        // The next case needs newly built windows, or it would find the lists and check box of
        // this one.
        destroyWindows();
    }
}

TEST_F(MainWindowStartup, MissingFileIsWrittenWhenConfigureCloses)
{
    form1().Form_Load();
    ASSERT_FALSE(QFile::exists(path(QStringLiteral("stavell.ini"))));
    Form4().close();
    // The first line is the empty simulator folder and the second the count of entries, 0.
    EXPECT_EQ(ini(), QByteArray("\r\n0\r\n"));
}

TEST_F(MainWindowStartup, DesignFolderLeavesCheck2UnsetAtEveryStart)
{
    writeIni(kDesignFolder, {QStringLiteral("B737-300,737")});
    // The second round starts from the file alone, since windows and state are cleared after the
    // first. An unconfirmed folder must therefore open Configure each time and not just once.
    for (int start = 0; start < 2; ++start) {
        form1().Form_Load();
        EXPECT_EQ(Form4().simdir->text(), kDesignFolder);
        EXPECT_FALSE(Form4().Check2->isChecked());
        EXPECT_TRUE(Form4().isVisible());
        EXPECT_EQ(Form4().Combo2->currentText(), QStringLiteral("B737-300"));
        destroyWindows();
        resetState();
    }
}

TEST_F(MainWindowStartup, VerifiedFolderKeepsConfigureClosedAndFillsBothLists)
{
    // Only the middle entry lacks its folder, so two entries end up in the active list and one in
    // the list of those still to be set up.
    simulatorWith({"beech", "dash8"}, {"Beech 1900D,beech", "B757-200,missing", "DHC-8-300,dash8"});
    const QByteArray before = ini();

    form1().Form_Load();
    EXPECT_TRUE(Form4().Check2->isChecked());
    EXPECT_FALSE(Form4().isVisible());
    EXPECT_EQ(form1().Combo1->currentText(), QStringLiteral("Beech 1900D"));
    EXPECT_EQ(Form4().Combo1->count(), 2);
    EXPECT_EQ(Form4().Combo1->currentText(), QStringLiteral("Beech 1900D"));
    EXPECT_EQ(Form4().Valid_dir->text(), QStringLiteral("beech"));
    EXPECT_EQ(Form4().Combo2->currentText(), QStringLiteral("B757-200"));
    // Starting with everything in order must leave the settings file as it was, byte for byte.
    EXPECT_EQ(ini(), before);
    EXPECT_TRUE(form1().PicDHC->isVisible() || !form1().isVisible());
}

TEST_F(MainWindowStartup, AircraftChoiceRunsOnceForTheListAndOnceForTheLoadHandler)
{
    // Selecting the entry the settings reader (or its re-read after the folder check)
    // already selected is no change and runs no second choice.
    for (const bool verified : {false, true}) {
        SCOPED_TRACE(verified ? "verified folder" : "folder without the simulator");
        QStringList calls;
        RecordingWindow window(&calls);
        registerLoadWindow(QStringLiteral("Beech 1900D"), [&] { return &window; });
        // The aircraft's folder exists in both cases; only the simulator itself is missing in the
        // first.
        makeAircraft(QStringLiteral("beech"));
        if (verified)
            makeSimulator();
        writeIni(simFolder(), {QStringLiteral("Beech 1900D,beech")});

        form1().Form_Load();
        EXPECT_EQ(Form4().Check2->isChecked(), verified);
        // One call comes from filling the list and one from the load handler. A third would mean
        // that selecting the same entry again had counted as a new choice.
        EXPECT_EQ(calls.count(QStringLiteral("Form_Load")), 2);
        destroyWindows();
        // The registered factory refers to this round's window, which is gone after the loop body,
        // so the registration has to go as well.
        clearLoadWindows();
        resetState();
    }
}

class MainWindowChoice : public WorkingFolderTest {};

TEST_F(MainWindowChoice, RegisteredWindowIsPreparedInOrderAndFillsTheSummary)
{
    QStringList calls;
    RecordingWindow window(&calls);
    registerLoadWindow(QStringLiteral("Beech 1900D"), [&] { return &window; });
    simulatorWith({"beech"}, {"Beech 1900D,beech"});
    // The name is in capitals here and in small letters in the layout test, and the picture has to
    // be found either way.
    writePicture(path(QStringLiteral("BEECH.GIF")), QColor(10, 120, 200));

    form1().loadini(state().settings.aircraftCount);
    // Reading the settings has already run a choice, so its calls are dropped to leave only those
    // of the explicit one.
    calls.clear();
    selectAircraft();
    // The order matters: the form sets up its type, the saved load is read into it, and only then
    // are the totals worked out that the summary shows.
    EXPECT_EQ(calls, (QStringList{"Form_Load", "mnuload_Click", "nopass"}));
    EXPECT_FALSE(window.isVisible());
    // The total is the sum of the three lines above it: 9000 + 1501 + 4000 = 14501.
    EXPECT_EQ(summary(), (QStringList{"Basic Operating weight = 9000 lb.", "PAX weight =  1501 lb.",
                                      "Maximum Allowable Fuel weight =  4000 lb.", "Total weight = 14501 lb."}));
    EXPECT_TRUE(form1().PicDHC->isVisibleTo(&form1()));
    // The point is given in twips and lies at pixel 60, 60, well inside the picture.
    EXPECT_EQ(form1().PicDHC->pixel(900, 900), forms::fromQColor(QColor(10, 120, 200)));
}

TEST_F(MainWindowChoice, TypeWithoutWindowLoadsItsPictureOnly)
{
    writePicture(path(QStringLiteral("B737-300.gif")), Qt::red);
    // No window is registered for this type, so nothing replaces this value and the summary shows
    // it as it stands.
    state().limits.basicOperatingWeight = 70000;
    lists::addItem(form1().Combo1, QStringLiteral("B737-300"));
    lists::setListIndex(form1().Combo1, 0);
    selectAircraft();
    EXPECT_EQ(form1().PicDHC->pixel(30, 30), forms::kRed);
    EXPECT_EQ(form1().lblbow->text(), QStringLiteral("Basic Operating weight = 70000 lb."));
}

TEST_F(MainWindowChoice, NameOutsideTheCatalogueKeepsThePictureAndMissingPictureIsBlank)
{
    writePicture(path(QStringLiteral("dhc8.gif")), Qt::green);
    lists::addItem(form1().Combo1, QStringLiteral("DHC-8-300"));
    lists::addItem(form1().Combo1, QStringLiteral("Not a type"));
    lists::addItem(form1().Combo1, QStringLiteral("CRJ-200ER"));
    lists::setListIndex(form1().Combo1, 0);
    selectAircraft();
    const int green = forms::fromQColor(Qt::green);
    // Green is the mark for the next step: a name outside the catalogue has to leave this picture
    // alone, while a known type without a file has to clear it to white.
    EXPECT_EQ(form1().PicDHC->pixel(30, 30), green);

    lists::setListIndex(form1().Combo1, 1);
    selectAircraft();
    EXPECT_EQ(form1().PicDHC->pixel(30, 30), green);

    lists::setListIndex(form1().Combo1, 2); // no crj200.gif in the folder
    selectAircraft();
    EXPECT_EQ(form1().PicDHC->pixel(30, 30), forms::kWhite);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainWindowChoice, AdjustShowsThePreparedWindowOrDoesNothing)
{
    QStringList calls;
    RecordingWindow window(&calls);
    // The key has to be spelled exactly like the text in the list, since the window is looked up
    // by that text.
    registerLoadWindow(QStringLiteral("Empraer EMB_120"), [&] { return &window; });
    lists::addItem(form1().Combo1, QStringLiteral("Empraer EMB_120"));
    lists::addItem(form1().Combo1, QStringLiteral("B767-300ER"));
    form1().show();

    // This type has no window, so the button must neither hide the main window nor call anything.
    lists::setListIndex(form1().Combo1, 1);
    form1().Command2_Click();
    EXPECT_TRUE(form1().isVisible());
    EXPECT_TRUE(calls.isEmpty());

    lists::setListIndex(form1().Combo1, 0);
    form1().Command2_Click();
    // The button only reloads the saved load. Form_Load belongs to the choice of an aircraft,
    // which this test has not run.
    EXPECT_EQ(calls, QStringList{"mnuload_Click"});
    EXPECT_FALSE(form1().isVisible());
    EXPECT_TRUE(window.isVisible());

    calls.clear();
    window.close(); // back to the main window with the saved loads
    EXPECT_TRUE(form1().isVisible());
    // Only the first two calls are checked: the totals are worked out while closing, and then the
    // choice in the main window starts again with Form_Load.
    EXPECT_EQ(calls.mid(0, 2), (QStringList{"nopass", "Form_Load"}));
}

TEST_F(MainWindowChoice, ConfigureAircraftRereadsAndSelectsTheFirstEntry)
{
    QStringList calls;
    RecordingWindow window(&calls);
    registerLoadWindow(QStringLiteral("DHC-8-300"), [&] { return &window; });
    simulatorWith({"dash8", "beech"}, {"DHC-8-300,dash8", "Beech 1900D,beech"});
    form1().Form_Load();
    // The second entry is chosen first, so that the return to the first one after the settings are
    // read again can be seen.
    lists::setListIndex(form1().Combo1, 1);
    form1().Combo1_Click();
    calls.clear();

    form1().mnuconfigair_Click();
    EXPECT_EQ(form1().Combo1->currentText(), QStringLiteral("DHC-8-300"));
    EXPECT_TRUE(calls.contains(QStringLiteral("Form_Load")));
    EXPECT_TRUE(Form4().isVisible());
}

TEST_F(MainWindowChoice, TypeKeyIsTheMainListText)
{
    lists::addItem(form1().Combo1, QStringLiteral("MD-90-30"));
    // A plain QComboBox selects the first item added to an empty list. Here nothing may be chosen
    // until the index is set, so the key is still empty.
    EXPECT_EQ(typeKey(), QString());
    lists::setListIndex(form1().Combo1, 0);
    EXPECT_EQ(typeKey(), QStringLiteral("MD-90-30"));
}

class MainWindowLayout : public WorkingFolderTest {};

TEST_F(MainWindowLayout, RendersItsControlsAtTheirDesignPlaces)
{
    writePicture(path(QStringLiteral("beech.gif")), QColor(40, 90, 160));
    simulatorWith({"beech"}, {"Beech 1900D,beech"});
    MainWindow& w = form1();
    w.Form_Load();

    // Places are in twips, 15 to a pixel. The converter's own controls are measured from the
    // converter's corner and not from the form's.
    expectPlaced({
        {w.Label4, 3240, 360, 4455, 735},   {w.Label3, 240, 1440, 1335, 255},
        {w.Combo1, 480, 1680, 2295, 315},   {w.Command2, 3000, 1680, 615, 255},
        {w.PicDHC, 3960, 1560, 2460, 1755}, {w.Converter, 6720, 1680, 1575, 1095},
        {w.lblbow, 480, 2400, 3300, 255},   {w.lblpax, 480, 2640, 3300, 255},
        {w.lblmf, 120, 2880, 3660, 255},    {w.lbltot, 480, 3120, 3300, 255},
        {w.Command1, 7080, 3000, 855, 375}, {w.Converter->Textkg, 240, 240, 855, 285},
        {w.Converter->Labellb, 240, 640, 855, 255},
    });
    // The client area does not include the menu bar, so its size and the pixels below are counted
    // from under the menu.
    EXPECT_EQ(w.client()->size(), QSize(564, 234));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stavell"));
    EXPECT_FALSE(w.Command1->isVisibleTo(&w));
    EXPECT_EQ(w.Combo1->toolTip(), QStringLiteral("Select Aircraft Type"));

    QStringList menus;
    for (QAction* menu : w.menuBar()->actions()) {
        menus << menu->text();
        for (QAction* item : menu->menu()->actions())
            menus << item->text();
    }
    EXPECT_EQ(menus, (QStringList{"&Configure", "&Aircraft", "&About", "&Version", "&Copyright"}));

    w.grab().toImage().save(QDir::temp().filePath(QStringLiteral("stavell-main-window.png")));
    const QImage shot = w.client()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(564, 234));
    // The offset 80, 50 falls near the middle of the picture: 3960 / 15 + 80 = 344 and 1560 / 15 +
    // 50 = 154.
    EXPECT_EQ(QColor(shot.pixel(3960 / 15 + 80, 1560 / 15 + 50)), QColor(40, 90, 160)); // the picture
    EXPECT_EQ(QColor(shot.pixel(100, 208)), QColor(Qt::black));                          // Line1
    // The row just above must not be black, which fixes the line's upper edge at row 208.
    EXPECT_NE(QColor(shot.pixel(100, 207)), QColor(Qt::black));
}

TEST_F(MainWindowLayout, AboutWindowsShowFromTheMenu)
{
    form1().munver_Click();
    form1().mnucopyright_Click();
    QWidget* about = nullptr;
    QWidget* copyright = nullptr;
    // The handlers hand back no window, so both are looked up among the application's top-level
    // widgets by object name.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("About"))
            about = top;
        if (top->objectName() == QStringLiteral("Form2"))
            copyright = top;
    }
    // Stops the test here if either window was not found, because both pointers are used below.
    ASSERT_TRUE(about && copyright);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(copyright->windowTitle(), QStringLiteral("Copyright and Distribution"));
    const QImage terms = copyright->grab().toImage();
    terms.save(QDir::temp().filePath(QStringLiteral("stavell-copyright.png")));
    about->grab().toImage().save(QDir::temp().filePath(QStringLiteral("stavell-about.png")));
    EXPECT_TRUE(copyright->isVisible());
}
