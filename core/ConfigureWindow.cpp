/*
 * Builds the window in which the simulator folder and the aircraft folders are set, and carries
 * its edits into the shared settings of state(). Form_Load sorts the entries into the two lists
 * and Command1_Click changes an entry in memory, while simdir_Change and Form_Unload go on to the
 * file through the main window's saveini and loadini. Both of them read back only after the write
 * has succeeded. A single instance lives behind Form4() until the window is closed or
 * destroyConfigureWindow() runs.
 */
#include "ConfigureWindow.h"

#include "ComboLists.h"
#include "MainWindow.h"
#include "UserAction.h"
#include "model/LoadState.h"
#include "model/SettingsFile.h"

#include "forms/Controls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace stavell {
namespace {

// Hands out the pointer by reference, so that Form4(), closeEvent and destroyConfigureWindow()
// read and replace the same one. Null means that no window is loaded.
ConfigureWindow*& instance()
{
    static ConfigureWindow* w = nullptr;
    return w;
}

QComboBox* addList(QWidget* parent, const char* name, const char* text, double left, double top, double width,
                   double height)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    // An editable list can show a design text that is not one of its items. NoInsert keeps text
    // confirmed with Enter from becoming an item, so the lists hold just what the code adds.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setEditText(QLatin1String(text));
    forms::place(list, left, top, width, height);
    return list;
}

QLineEdit* addBox(QWidget* parent, const char* name, const char* text, double left, double top, double width,
                  double height)
{
    auto* box = new QLineEdit(QLatin1String(text), parent);
    box->setObjectName(QLatin1String(name));
    forms::place(box, left, top, width, height);
    return box;
}

enum class Caption { Plain, Arial, ArialCentred };

QLabel* addLabel(QWidget* parent, const char* name, const char* text, Caption caption, double left, double top,
                 double width, double height)
{
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment((caption == Caption::ArialCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (caption != Caption::Plain)
        l->setFont(arialFont(9.75));
    forms::place(l, left, top, width, height);
    return l;
}

} // namespace

ConfigureWindow::ConfigureWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Stavell - Configure"));
    setFont(formFont());
    setFixedSize(forms::twipsToPixels(5370), forms::twipsToPixels(2415));

    Label1 = addLabel(this, "Label1", "Active Aircraft", Caption::Arial, 120, 0, 1695, 255);
    Label2 = addLabel(this, "Label2", "Directory", Caption::ArialCentred, 2640, 0, 1935, 375);
    Combo1 = addList(this, "Combo1", "Active Aircraft menu", 720, 360, 1935, 315);
    Valid_dir = addBox(this, "Valid_dir", "", 2760, 360, 1695, 285);

    Label4 = addLabel(this, "Label4", "Avaliable Aircraft", Caption::ArialCentred, 0, 720, 1695, 255);
    Combo2 = addList(this, "Combo2", "Avaliable Aircraft", 720, 1080, 1935, 315);
    invalid_dir = addBox(this, "invalid_dir", "aircraftdir", 2760, 1080, 1695, 285);
    invalid_dir->setToolTip(QStringLiteral("Enter vaild aircraft directory"));

    Command1 = new QPushButton(QStringLiteral("Add"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Add airfract to active menu"));
    forms::place(Command1, 4560, 1080, 495, 255);
    // Stays hidden until invalid_dir_Change finds a folder it accepts.
    Command1->hide();

    Label3 = addLabel(this, "Label3", "Current Directory of Flight Simulator", Caption::Plain, 240, 1560, 4095,
                      255);
    simdir = addBox(this, "simdir", "C:\\program files\\microsoft games\\fs2000", 360, 1920, 4095, 375);

    // Only the box shows: there is no room for the caption.
    Check2 = new QCheckBox(QStringLiteral("Check2"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    forms::place(Check2, 4560, 2040, 135, 195);

    // Connected after the design texts are in: those are no changes.
    connect(Combo1, &QComboBox::activated, this, &ConfigureWindow::Combo1_Click);
    connect(invalid_dir, &QLineEdit::textChanged, this, &ConfigureWindow::invalid_dir_Change);
    connect(Command1, &QPushButton::clicked, this, &ConfigureWindow::Command1_Click);
    connect(simdir, &QLineEdit::textChanged, this, &ConfigureWindow::simdir_Change);
    // The edit ends with Enter or when the focus leaves the box; from then on a problem already
    // told may be told again.
    connect(simdir, &QLineEdit::editingFinished, this, [this] { toldInEdit_.clear(); });
}

void ConfigureWindow::Form_Load()
{
    lists::clear(Combo1);
    lists::clear(Combo2);
    const Settings& settings = state().settings;
    const int count = static_cast<int>(settings.aircraftCount);
    for (int i = 0; i < count; ++i) {
        const SettingsEntry& e = settings.entries[static_cast<std::size_t>(i)];
        // Index 0 is chosen again after each item, so the first item of a list ends up selected.
        // Combo1_Click is called by hand because activated is raised by the user's choice alone.
        if (e.aircraftActive) {
            lists::addItem(Combo1, e.aircraftName);
            lists::setListIndex(Combo1, 0);
            Combo1_Click();
        } else {
            lists::addItem(Combo2, e.aircraftName);
            lists::setListIndex(Combo2, 0);
        }
    }
}

// Finds the entry by the text Combo1 shows. The loop runs to the end, so of two entries with the
// same name the later one's folder stays; with no match Valid_dir keeps its text.
void ConfigureWindow::Combo1_Click()
{
    const Settings& settings = state().settings;
    const int count = static_cast<int>(settings.aircraftCount);
    for (int i = 0; i < count; ++i) {
        const SettingsEntry& e = settings.entries[static_cast<std::size_t>(i)];
        if (e.aircraftName == Combo1->currentText())
            Valid_dir->setText(e.aircraftFolder);
    }
}

// Runs on each change of the folder text, so the button comes and goes as the user types. The
// simulator folder is taken from the settings, not from simdir, which may hold a text that has not
// passed its check.
void ConfigureWindow::invalid_dir_Change()
{
    const Settings& settings = state().settings;
    Command1->setVisible(aircraftCfgPresent(simFolderPath(settings), QFile::encodeName(invalid_dir->text())));
}

// Moves the chosen name from Combo2 to Combo1 and stores the typed folder in its entry. Nothing is
// written here: the file gets the change from the next saveini, which loadini also runs before it
// reads again.
void ConfigureWindow::Command1_Click()
{
    const int k = lists::listIndex(Combo2);
    if (k < 0)
        return; // nothing chosen to add
    Settings& settings = state().settings;
    const int count = static_cast<int>(settings.aircraftCount);
    const QString name = Combo2->currentText();
    for (int i = 0; i < count; ++i) {
        SettingsEntry& e = settings.entries[static_cast<std::size_t>(i)];
        if (e.aircraftName == name) {
            e.aircraftFolder = invalid_dir->text();
            Valid_dir->setText(e.aircraftFolder);
            lists::addItem(Combo1, e.aircraftName);
        }
    }
    lists::removeItem(Combo2, k);
    // With no selection left, another click returns at the check of k until a new entry is chosen.
    lists::setListIndex(Combo2, -1);
    // Before the button hides (emptying the folder box hides it): the focus would move on
    // to the simulator folder with its whole text selected, for the next keystroke to replace.
    if (Command1->hasFocus())
        Combo1->setFocus(Qt::OtherFocusReason);
    invalid_dir->clear();
    // Needed although clearing the box has its own handler: an already empty box raises no change
    // signal.
    Command1->hide();
    // The loop left the added entry's folder in Valid_dir; this brings back the folder of the
    // entry that Combo1 shows.
    Combo1_Click();
}

void ConfigureWindow::simdir_Change()
{
    const UserAction action;
    // While the user types, each keystroke that leaves a valid folder writes the file:
    // what goes wrong is told once per edit, not once per keystroke.
    std::optional<TellingOnce> once;
    // setText resets the modified flag, so a folder put in by loadini does not count as typing.
    // The optional stands outside the if so that it lasts through saveini and loadini below.
    if (simdir->isModified())
        once.emplace(toldInEdit_);
    if (!simulatorFolderVerified(simFolderPath(state().settings, simdir->text())))
        return;
    // Reached with a verified folder only; any other text leaves Check2 and the stored folder as
    // they were.
    Check2->setChecked(true);
    Settings& settings = state().settings;
    settings.simFolder = simdir->text();
    MainWindow& main = form1();
    if (!main.saveini(settings.aircraftCount))
        return;
    float count = settings.aircraftCount; // the count just written, not what is read back
    // loadini sets simdir again. When the file gives back the same text, no change signal follows,
    // and that ends the nesting.
    main.loadini(count);
}

void ConfigureWindow::Form_Unload()
{
    const UserAction action;
    MainWindow& main = form1();
    Settings& settings = state().settings;
    // What could not be written stays in memory rather than being replaced by the old file.
    if (main.saveini(settings.aircraftCount))
        main.loadini(settings.aircraftCount);
}

void ConfigureWindow::closeEvent(QCloseEvent* event)
{
    // Must run while this window is still the instance: loadini calls Form4(), which would
    // otherwise create a second window in the middle of the closing.
    Form_Unload();
    event->accept();
    if (instance() == this) {
        instance() = nullptr;
        // Deferred, because the window is still handling its own close event.
        deleteLater();
    }
}

// The new window has no parent and is not shown; callers that want it on screen call show().
ConfigureWindow& Form4()
{
    if (!instance()) {
        instance() = new ConfigureWindow;
        instance()->Form_Load();
    }
    return *instance();
}

bool configureWindowLoaded()
{
    return instance() != nullptr;
}

// Deleting sends no close event, so Form_Unload does not run and nothing is saved. Without a
// window this does nothing.
void destroyConfigureWindow()
{
    delete instance();
    instance() = nullptr;
}

} // namespace stavell
