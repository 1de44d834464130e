/*
 * Runs the main window, where an aircraft is chosen, its weights are summed up and its load window
 * is opened. It also moves the settings between file and memory: saveini writes them, loadini
 * reads them back and refills the list, and the configure window uses both. The type key comes
 * from Combo1, or from adjustedKey_ while a load window opened by Command2_Click is visible.
 * form1() creates the single instance, and Form_Load has to be called separately.
 */
#include "MainWindow.h"

#include "AboutWindows.h"
#include "Application.h"
#include "ComboLists.h"
#include "ConfigureWindow.h"
#include "Converter.h"
#include "LoadWindow.h"
#include "LoadWindows.h"
#include "UserAction.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"
#include "model/SettingsFile.h"
#include "model/WeightLines.h"

#include "forms/Controls.h"
#include "forms/Numbers.h"
#include "forms/PictureBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace stavell {
namespace {

MainWindow*& instance()
{
    static MainWindow* w = nullptr;
    return w;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("Stavell"));
    setFont(formFont());

    client_ = new QWidget(this);
    client_->setFixedSize(forms::twipsToPixels(8460), forms::twipsToPixels(3510));
    setCentralWidget(client_);

    auto label = [this](const char* name, const QString& text, double left, double top, double width,
                        double height) {
        auto* l = new QLabel(text, client_);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        forms::place(l, left, top, width, height);
        return l;
    };

    Label4 = label("Label4", QStringLiteral("Stavell Manager"), 3240, 360, 4455, 735);
    Label4->setFont(serifFont(27.75, true));
    Label3 = label("Label3", QStringLiteral("Select Aircraft"), 240, 1440, 1335, 255);

    Combo1 = new QComboBox(client_);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(QStringLiteral("Use configure to set aircraft directories"));
    forms::place(Combo1, 480, 1680, 2295, 315);
    // The filter sees the list lose the focus, which is what stands for its validation.
    Combo1->installEventFilter(this);
    connect(Combo1, &QComboBox::activated, this, &MainWindow::Combo1_Click);

    Command2 = new QPushButton(QStringLiteral("Adjust"), client_);
    Command2->setObjectName(QStringLiteral("Command2"));
    forms::place(Command2, 3000, 1680, 615, 255);
    connect(Command2, &QPushButton::clicked, this, &MainWindow::Command2_Click);

    PicDHC = new forms::PictureBox(client_);
    PicDHC->setObjectName(QStringLiteral("PicDHC"));
    PicDHC->setTwipsGeometry(3960, 1560, 2460, 1755);
    PicDHC->hide();

    Converter = new WeightConverter(client_);
    forms::place(Converter, 6720, 1680, 1575, 1095);

    // The four summary labels carry placeholder captions until showSummary fills them.
    lblbow = label("lblbow", QStringLiteral("Label1"), 480, 2400, 3300, 255);
    lblpax = label("lblpax", QStringLiteral("Label1"), 480, 2640, 3300, 255);
    lblmf = label("lblmf", QStringLiteral("Label1"), 120, 2880, 3660, 255);
    lbltot = label("lbltot", QStringLiteral("Label1"), 480, 3120, 3300, 255);

    Line1 = forms::makeRule(client_, QStringLiteral("Line1"), 600, 3600, 3120);

    Command1 = new QPushButton(QStringLiteral("Command1"), client_);
    Command1->setObjectName(QStringLiteral("Command1"));
    forms::place(Command1, 7080, 3000, 855, 375);
    Command1->hide();

    mnuconfigure = menuBar()->addMenu(QStringLiteral("&Configure"));
    mnuconfigure->setObjectName(QStringLiteral("mnuconfigure"));
    mnuconfigair = mnuconfigure->addAction(QStringLiteral("&Aircraft"));
    mnuconfigair->setObjectName(QStringLiteral("mnuconfigair"));
    connect(mnuconfigair, &QAction::triggered, this, &MainWindow::mnuconfigair_Click);

    mnuabout = menuBar()->addMenu(QStringLiteral("&About"));
    mnuabout->setObjectName(QStringLiteral("mnuabout"));
    munver = mnuabout->addAction(QStringLiteral("&Version"));
    munver->setObjectName(QStringLiteral("munver"));
    connect(munver, &QAction::triggered, this, &MainWindow::munver_Click);
    mnucopyright = mnuabout->addAction(QStringLiteral("&Copyright"));
    mnucopyright->setObjectName(QStringLiteral("mnucopyright"));
    connect(mnucopyright, &QAction::triggered, this, &MainWindow::mnucopyright_Click);

    adjustSize();
    setFixedSize(sizeHint());

    // The lambda is asked anew for each key, so the answer follows the list and the load window
    // without being told of changes.
    setTypeKeySource([this] { return adjusted() ? adjustedKey_ : Combo1->currentText(); });
}

MainWindow::~MainWindow()
{
    // The registered lambda holds a pointer to this window and must not outlive it.
    setTypeKeySource({});
}

void MainWindow::Form_Load()
{
    const UserAction action;
    ConfigureWindow& configure = Form4(); // first use: created hidden, finds no entries yet
    lists::clear(configure.Combo1);
    lists::clear(configure.Combo2);

    Settings& settings = state().settings;
    loadini(settings.aircraftCount);

    // Read after loadini, which replaces the entries and stores their new number through its
    // reference parameter.
    const int count = static_cast<int>(settings.aircraftCount);
    for (int i = 0; i < count; ++i) {
        const SettingsEntry& e = settings.entries[static_cast<std::size_t>(i)];
        if (e.aircraftActive) {
            lists::addItem(configure.Combo1, e.aircraftName);
            lists::setListIndex(configure.Combo1, 0);
            configure.Combo1_Click();
        } else {
            lists::addItem(configure.Combo2, e.aircraftName);
            lists::setListIndex(configure.Combo2, 0);
        }
    }
    for (int i = 0; i < count; ++i) {
        const SettingsEntry& e = settings.entries[static_cast<std::size_t>(i)];
        if (e.aircraftName == configure.Combo1->currentText())
            configure.Valid_dir->setText(e.aircraftFolder);
    }

    // Setting the folder text in loadini lets simdir_Change tick Check2 for a verified folder.
    // Still unticked, the window opens so that the user can enter one.
    if (!configure.Check2->isChecked())
        configure.show();

    selectFirstEntry();
    // Called in any case, because selectFirstEntry does nothing when loadini has already selected
    // the first entry.
    selectAircraft();
}

// Reads the settings file into memory and rebuilds the list. The parameter only takes the number
// of entries out; saving uses settings.aircraftCount. Before the first read there is nothing to
// save, so the document.read test comes first. If pending changes cannot be written, the early
// return leaves count untouched.
void MainWindow::loadini(float& count)
{
    const UserAction action;
    Settings& settings = state().settings;
    // An "Add" not yet written reaches the file first: the re-read would drop it. What
    // cannot be written stays in memory, and the lists as they are.
    if (settings.document.read && settingsChanged(settings, static_cast<int>(settings.aircraftCount)) &&
        !saveini(settings.aircraftCount))
        return;
    lists::clear(Combo1);

    const SettingsFileContent content = readSettingsFile();
    // A problem is reported but does not stop the loading: whatever content came back is applied.
    if (content.problem)
        report(*content.problem);

    const int n = applySettings(content, settings);
    count = static_cast<float>(n);
    // The list is filled before the folder box is set further down. That can run a nested loadini,
    // which clears and refills the list itself; filling it afterwards would enter each aircraft
    // twice.
    for (int i = 0; i < n; ++i) {
        const SettingsEntry& e = settings.entries[static_cast<std::size_t>(i)];
        if (e.aircraftActive) {
            lists::addItem(Combo1, e.aircraftName);
            Combo1->setToolTip(QStringLiteral("Select Aircraft Type"));
        }
    }

    // Setting the folder box runs its change handler, which writes the file back.
    Form4().simdir->setText(settings.simFolder);

    if (!adjusted()) {
        selectFirstEntry();
        return;
    }
    // The shown load window keeps its type; the list points at it again, so that the
    // choice its closing makes is the one it would have made.
    const int index = Combo1->findText(adjustedKey_, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A type that is no longer listed falls back to the first item, and an empty list to no
    // selection: index -1 with three items gives 0, with none -1. Combo1_Click is not called, so
    // the open load window's aircraft is not selected anew.
    lists::setListIndex(Combo1, index >= 0 ? index : (Combo1->count() > 0 ? 0 : -1));
}

bool MainWindow::adjusted() const
{
    return adjustedWindow_ && adjustedWindow_->isVisible();
}

// A load window is still visible while its close event runs, so adjusted() would stay true on
// visibility alone. Dropping the window and its key makes Combo1 the source of the type again.
void MainWindow::endAdjust()
{
    adjustedWindow_.clear();
    adjustedKey_.clear();
}

void MainWindow::selectFirstEntry()
{
    // Selecting the entry that is already selected is no change, so the list raises no
    // click: the folder check's own re-read may have selected it a moment ago.
    if (Combo1->count() == 0 || lists::listIndex(Combo1) == 0)
        return;
    lists::setListIndex(Combo1, 0);
    Combo1_Click();
}

bool MainWindow::saveini(float count)
{
    // The conversion cuts off the fraction and the clamp keeps the number within the slots: 2.9
    // gives 2, -1 gives 0, and anything above kSettingsSlots gives kSettingsSlots.
    const int n = std::clamp(static_cast<int>(count), 0, kSettingsSlots);
    const std::optional<Problem> problem = writeSettingsFile(state().settings, n);
    if (!problem)
        return true;
    // Reported here, so callers need only test the result and keep what is in memory.
    report(*problem);
    return false;
}

void MainWindow::showSummary()
{
    const LoadState& s = state();
    // The total counts the allowable fuel: 3000 for passengers, 20000 basic operating weight and
    // 5000 fuel make 28000.
    const float total = s.status.paxWeight + s.limits.basicOperatingWeight + s.status.allowableFuel;
    forms::setCaption(lblbow, basicOperatingWeightLine(s.limits.basicOperatingWeight));
    forms::setCaption(lblpax, paxWeightLine(s.status.paxWeight));
    forms::setCaption(lblmf, allowableFuelLine(s.status.allowableFuel));
    forms::setCaption(lbltot, totalWeightLine(total));
}

// Runs when the user picks an item; code that changes the selection has to call it itself, as
// selectFirstEntry does.
void MainWindow::Combo1_Click()
{
    selectAircraft();
}

void MainWindow::Combo1_Validate()
{
    selectAircraft();
}

void MainWindow::Command2_Click()
{
    const UserAction action;
    LoadWindow* window = loadWindowFor(typeKey());
    // A type without a load window leaves everything as it is.
    if (!window)
        return;
    // Loads before the window is shown, so it does not appear with the data of an earlier visit.
    window->mnuload_Click();
    // Taken while the list still supplies the key. Once the window is visible, the source answers
    // with adjustedKey_ itself, so a later copy would only repeat the old value.
    adjustedKey_ = typeKey();
    adjustedWindow_ = window;
    hide();
    window->show();
}

void MainWindow::mnuconfigair_Click()
{
    const UserAction action;
    // Saves pending changes and reads the file again, so the configure window opens on the current
    // settings.
    loadini(state().settings.aircraftCount);
    Form4().show();
}

void MainWindow::munver_Click()
{
    About().show();
}

void MainWindow::mnucopyright_Click()
{
    Form2().show();
}

void MainWindow::Form_Unload()
{
    // Ends the program at once: no other window's unload handler runs, nothing is saved.
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the list for another control of this window validates it; switching
    // windows or opening its own popup does not.
    if (watched == Combo1 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
            reason == Qt::ShortcutFocusReason)
            Combo1_Validate();
    }
    // Passed on in any case, so the list still handles its own loss of focus.
    return QMainWindow::eventFilter(watched, event);
}

// Unlike Form4(), this does not run Form_Load. The pointer is set only after the constructor
// returns, so calling form1() from within the constructor would build another window.
MainWindow& form1()
{
    if (!instance())
        instance() = new MainWindow;
    return *instance();
}

// Deletes the windows without close events, so no unload handler runs and nothing is saved. The
// pointer is reset so that a later form1() builds a new window instead of returning a deleted one.
void destroyWindows()
{
    destroyConfigureWindow();
    destroyAboutWindows();
    delete instance();
    instance() = nullptr;
}

} // namespace stavell
