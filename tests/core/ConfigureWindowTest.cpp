/*
 * Drives the configure window through its own controls and checks each result in three places: the
 * lists on screen, the settings in state(), and the bytes of stavell.ini. Apart from the layout
 * test, each test lays down a simulator folder and a settings file before form1().Form_Load(),
 * because that call reads them and fills both windows. An entry counts as active when its folder
 * holds an aircraft.cfg; Combo1 lists the active entries and Combo2 the rest. An add changes the
 * entry in memory first, and reaches the file when the window closes or the menu item is clicked
 * again.
 */
#include "MainWindowTestSupport.h"

#include "core/ComboLists.h"
#include "core/ConfigureWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace stavell;
using stavell::testing::WorkingFolderTest;
using stavell::testing::expectPlaced;

namespace {

QStringList items(const QComboBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// Typing: the text grows by one letter at a time, each a change of its own.
void type(QLineEdit* box, const QString& text, const std::function<void(int typed)>& afterEach)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Moves the cursor to the end and drops any selection, so that each letter is appended
        // even if the handler of the previous one moved the cursor or rewrote the text.
        box->end(false);
        box->insert(text.mid(i, 1));
        afterEach(static_cast<int>(i) + 1);
    }
}

} // namespace

class ConfigureWindowTest : public WorkingFolderTest {};

// The stored folder does not exist, so the start opens the configure window and offers no
// aircraft, although the entry's own folder is there.
TEST_F(ConfigureWindowTest, TypingTheSimulatorFolderStoresItOnlyWhenItHoldsTheSimulator)
{
    makeSimulator();
    makeAircraft(QStringLiteral("737"));
    writeIni(QStringLiteral("/nowhere"), {QStringLiteral("B737-300,737")});
    form1().Form_Load();
    ASSERT_TRUE(Form4().isVisible());
    ASSERT_EQ(form1().Combo1->count(), 0);

    Form4().simdir->clear();
    const QString folder = simFolder();
    type(Form4().simdir, folder, [&](int typed) {
        // Each shorter prefix of the path names a place without fs2000.exe, so the old "/nowhere"
        // has to survive in memory and in the file until the last letter.
        const bool complete = typed == folder.size();
        EXPECT_EQ(Form4().Check2->isChecked(), complete) << typed;
        EXPECT_EQ(state().settings.simFolder, complete ? folder : QStringLiteral("/nowhere")) << typed;
        EXPECT_EQ(ini().startsWith(folder.toUtf8() + "\r\n"), complete) << typed;
    });
    // The entry line came through the change of folder, and the main list was filled again without
    // a restart.
    EXPECT_EQ(ini(), folder.toUtf8() + "\r\n1\r\nB737-300,737\r\n");
    EXPECT_EQ(items(form1().Combo1), QStringList{"B737-300"});

    // One letter too many turns "sim" into "simx", which does not exist. The last folder that held
    // the simulator stays stored, and the tick stays with it.
    type(Form4().simdir, QStringLiteral("x"), [](int) {});
    EXPECT_TRUE(Form4().Check2->isChecked());
    EXPECT_EQ(state().settings.simFolder, folder);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ConfigureWindowTest, AircraftFolderShowsAddOnlyWhileItHoldsTheCfg)
{
    simulatorWith({"b733"}, {"B737-300,old"});
    form1().Form_Load();
    QLineEdit* box = Form4().invalid_dir;
    box->clear();
    type(box, QStringLiteral("b733"), [&](int typed) {
        // The window is not shown in this test, so isVisible() would be false whatever the
        // button's own state; isVisibleTo() asks whether it would appear with its window. Of "b",
        // "b7", "b73" and "b733", the last alone has an aircraft.cfg.
        EXPECT_EQ(Form4().Command1->isVisibleTo(&Form4()), typed == 4) << typed;
    });
    type(box, QStringLiteral("x"), [](int) {});
    EXPECT_FALSE(Form4().Command1->isVisibleTo(&Form4()));
}

TEST_F(ConfigureWindowTest, AddGivesTheEntryItsFolderAndClosingWritesIt)
{
    simulatorWith({"beech", "b733"}, {"Beech 1900D,beech", "DC-9-30F,none", "B737-300,old"});
    form1().Form_Load();
    Form4().show();
    ConfigureWindow& w = Form4();
    // Neither "none" nor "old" exists below the simulator's aircraft folder, so both entries start
    // in Combo2.
    ASSERT_EQ(items(w.Combo2), (QStringList{"DC-9-30F", "B737-300"}));

    // Row 1 of Combo2 is entry 2 of the settings, because the active Beech at entry 0 is not in
    // this list. A row number used as an entry number would change the DC-9 instead.
    lists::setListIndex(w.Combo2, 1);
    w.invalid_dir->setText(QStringLiteral("b733"));
    ASSERT_TRUE(w.Command1->isVisibleTo(&w));
    w.Command1->click();

    EXPECT_EQ(items(w.Combo1), (QStringList{"Beech 1900D", "B737-300"}));
    EXPECT_EQ(items(w.Combo2), QStringList{"DC-9-30F"});
    EXPECT_EQ(w.Combo2->currentIndex(), -1);
    EXPECT_TRUE(w.invalid_dir->text().isEmpty());
    EXPECT_FALSE(w.Command1->isVisibleTo(&w));
    EXPECT_EQ(state().settings.entries[2].aircraftFolder, QStringLiteral("b733"));
    EXPECT_FALSE(state().settings.entries[2].aircraftActive); // set by the re-read on closing
    EXPECT_EQ(w.Valid_dir->text(), QStringLiteral("beech"));   // the folder of Combo1's own entry

    w.close();
    // The lines keep the order of the entries in memory, not that of the two lists, so the DC-9
    // stays between the two active aircraft.
    EXPECT_EQ(ini(), simFolder().toUtf8() + "\r\n3\r\nBeech 1900D,beech\r\nDC-9-30F,none\r\nB737-300,b733\r\n");
    EXPECT_TRUE(state().settings.entries[2].aircraftActive);
    EXPECT_EQ(items(form1().Combo1), (QStringList{"Beech 1900D", "B737-300"}));
    EXPECT_FALSE(configureWindowLoaded());
}

TEST_F(ConfigureWindowTest, AddWithNothingChosenDoesNothing)
{
    simulatorWith({"b733"}, {"B737-300,old"});
    form1().Form_Load();
    ConfigureWindow& w = Form4();
    // Index -1 means that no row is chosen. setEditText() below changes the text and leaves the
    // index alone, so the second click meets a name that looks usable but belongs to no row.
    lists::setListIndex(w.Combo2, -1);
    w.invalid_dir->setText(QStringLiteral("b733"));
    w.Command1_Click();
    w.Combo2->setEditText(QStringLiteral("B737-300 typed")); // typed, not chosen
    w.Command1_Click();
    EXPECT_EQ(items(w.Combo2), QStringList{"B737-300"});
    EXPECT_EQ(w.Combo1->count(), 0);
    EXPECT_EQ(state().settings.entries[0].aircraftFolder, QStringLiteral("old"));
}

TEST_F(ConfigureWindowTest, SelectingAnActiveEntryShowsItsFolder)
{
    simulatorWith({"f757", "f767"}, {"B757-200,f757", "B767-300ER,f767"});
    form1().Form_Load();
    ConfigureWindow& w = Form4();
    EXPECT_EQ(w.Valid_dir->text(), QStringLiteral("f757"));
    lists::setListIndex(w.Combo1, 1);
    // Qt sends activated() for a choice made by the user and not for an index set by code, so the
    // test sends it itself.
    emit w.Combo1->activated(1);
    EXPECT_EQ(w.Valid_dir->text(), QStringLiteral("f767"));
}

TEST_F(ConfigureWindowTest, ReopeningStartsFromTheDesignAndTheEntriesInMemory)
{
    simulatorWith({"crj"}, {"CRJ-200ER,crj", "MD-90-30,md90"});
    form1().Form_Load();
    Form4().show();
    Form4().close();
    ASSERT_FALSE(configureWindowLoaded());

    // Closing unloaded the window, so this builds a new one: the lists and the simulator folder
    // are filled from the settings, while the box for a new folder is back at its design text.
    form1().mnuconfigair_Click();
    ConfigureWindow& w = Form4();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(items(w.Combo1), QStringList{"CRJ-200ER"});
    EXPECT_EQ(items(w.Combo2), QStringList{"MD-90-30"});
    EXPECT_EQ(w.simdir->text(), simFolder());
    EXPECT_TRUE(w.Check2->isChecked());
    EXPECT_EQ(w.invalid_dir->text(), QStringLiteral("aircraftdir"));
}

TEST_F(ConfigureWindowTest, RendersItsControlsAtTheirDesignPlaces)
{
    // Form_Load() is not called here, so the simulator folder box still shows its design text.
    // Places are in twips: Command1 at 4560, 1080 with size 495 by 255 is expected at pixel 304,
    // 72 with size 33 by 17.
    ConfigureWindow& w = Form4();
    expectPlaced({
        {w.Label1, 120, 0, 1695, 255},       {w.Label2, 2640, 0, 1935, 375},
        {w.Combo1, 720, 360, 1935, 315},     {w.Valid_dir, 2760, 360, 1695, 285},
        {w.Label4, 0, 720, 1695, 255},       {w.Combo2, 720, 1080, 1935, 315},
        {w.invalid_dir, 2760, 1080, 1695, 285}, {w.Command1, 4560, 1080, 495, 255},
        {w.Label3, 240, 1560, 4095, 255},    {w.simdir, 360, 1920, 4095, 375},
        {w.Check2, 4560, 2040, 135, 195},
    });
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stavell - Configure"));
    EXPECT_EQ(w.simdir->text(), QStringLiteral("C:\\program files\\microsoft games\\fs2000"));
    // The Add button stays hidden until a fitting folder is typed, so it is shown here to appear
    // in the picture.
    w.Command1->show();
    w.grab().toImage().save(QDir::temp().filePath(QStringLiteral("stavell-configure.png")));
}

TEST_F(ConfigureWindowTest, ClosingWhenTheFileCannotBeWrittenKeepsTheChangesInMemory)
{
    simulatorWith({"b733"}, {"B737-300,old"});
    form1().Form_Load();
    // The file has to go first, since a folder cannot be made under a name that is taken. With a
    // folder there, both writing and reading the settings fail.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("stavell.ini"))));
    QDir().mkpath(path(QStringLiteral("stavell.ini")));
    ConfigureWindow& w = Form4();
    lists::setListIndex(w.Combo2, 0);
    w.invalid_dir->setText(QStringLiteral("b733"));
    w.Command1_Click();
    w.close();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Cannot write"))) << messages[0].toStdString();
    // A re-read after the failed write would have found no readable file and set the count to 0,
    // losing the add. The count of 1 shows that memory was left as it was.
    EXPECT_EQ(state().settings.aircraftCount, 1.0f);
    EXPECT_EQ(state().settings.entries[0].aircraftFolder, QStringLiteral("b733"));
}

TEST_F(ConfigureWindowTest, AnAddReachesTheFileBeforeConfigureAircraftReadsItAgain)
{
    simulatorWith({"beech", "b733"}, {"Beech 1900D,beech", "B737-300,old"});
    form1().Form_Load();
    Form4().show();
    ConfigureWindow& w = Form4();
    lists::setListIndex(w.Combo2, 0);
    w.invalid_dir->setText(QStringLiteral("b733"));
    w.Command1->click();

    // The menu item reads the file again, so the pending add has to be written before that; in the
    // other order "old" would come back from the file and replace "b733".
    form1().mnuconfigair_Click(); // the window still open
    const QByteArray added = simFolder().toUtf8() + "\r\n2\r\nBeech 1900D,beech\r\nB737-300,b733\r\n";
    EXPECT_EQ(ini(), added);
    EXPECT_EQ(state().settings.entries[1].aircraftFolder, QStringLiteral("b733"));
    EXPECT_EQ(items(form1().Combo1), (QStringList{"Beech 1900D", "B737-300"}));
    EXPECT_EQ(items(w.Combo1), (QStringList{"Beech 1900D", "B737-300"}));

    w.close();
    EXPECT_EQ(ini(), added);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ConfigureWindowTest, AfterAddTheNextKeystrokeLeavesTheSimulatorFolderAlone)
{
    simulatorWith({"b733"}, {"B737-300,old"});
    form1().Form_Load();
    ConfigureWindow& w = Form4();
    w.show();
    w.activateWindow();
    // Keyboard focus exists only in an active window, so without this wait the checks on the focus
    // below would depend on timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    lists::setListIndex(w.Combo2, 0);
    w.invalid_dir->setText(QStringLiteral("b733"));
    w.Command1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.Command1, Qt::Key_Space); // pressed from the keyboard: it had the focus
    ASSERT_EQ(items(w.Combo1), QStringList{"B737-300"});

    // Add hides its own button, and Qt then passes the focus on along the tab order. A line edit
    // reached that way has its whole text selected, so a key meant for nothing in particular could
    // replace the simulator path.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_NE(focus, w.simdir);
    QTest::keyClick(focus, Qt::Key_X);
    EXPECT_EQ(w.simdir->text(), simFolder());
    EXPECT_EQ(state().settings.simFolder, simFolder());
}
