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
#include <QSignalBlocker>

#include <memory>
#include <utility>

namespace stavell {
namespace {

ConfigureWindow*& instance()
{
    static ConfigureWindow* w = nullptr;
    return w;
}

// The design's texts, which the draft starts from as the window does.
const char* const kActiveText = "Active Aircraft menu";
const char* const kAvailableText = "Avaliable Aircraft";
const char* const kSimFolderText = "C:\\program files\\microsoft games\\fs2000";

// A line edit holds at most this many characters (Qt's default maxLength): a longer
// text is cut, in the lists' text as in the boxes.
constexpr qsizetype kBoxLength = 32767;

QComboBox* addList(QWidget* parent, const char* name, const char* text, double left, double top, double width,
                   double height)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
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
    Combo1 = addList(this, "Combo1", kActiveText, 720, 360, 1935, 315);
    Valid_dir = addBox(this, "Valid_dir", "", 2760, 360, 1695, 285);

    Label4 = addLabel(this, "Label4", "Avaliable Aircraft", Caption::ArialCentred, 0, 720, 1695, 255);
    Combo2 = addList(this, "Combo2", kAvailableText, 720, 1080, 1935, 315);
    invalid_dir = addBox(this, "invalid_dir", "aircraftdir", 2760, 1080, 1695, 285);
    invalid_dir->setToolTip(QStringLiteral("Enter vaild aircraft directory"));

    Command1 = new QPushButton(QStringLiteral("Add"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Add airfract to active menu"));
    forms::place(Command1, 4560, 1080, 495, 255);
    Command1->hide();

    Label3 = addLabel(this, "Label3", "Current Directory of Flight Simulator", Caption::Plain, 240, 1560, 4095,
                      255);
    simdir = addBox(this, "simdir", kSimFolderText, 360, 1920, 4095, 375);

    // Only the box shows: there is no room for the caption.
    Check2 = new QCheckBox(QStringLiteral("Check2"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    forms::place(Check2, 4560, 2040, 135, 195);

    // Connected after the design texts are in: those are no changes.
    connect(Combo1, &QComboBox::activated, this, &ConfigureWindow::Combo1_Click);
    connect(invalid_dir, &QLineEdit::textChanged, this, &ConfigureWindow::invalid_dir_Change);
    connect(Command1, &QPushButton::clicked, this, &ConfigureWindow::Command1_Click);
    connect(simdir, &QLineEdit::textChanged, this, &ConfigureWindow::simdir_Change);
}

void ConfigureControls::fillLists()
{
    clearLists();
    const Settings& settings = state().settings;
    const int count = static_cast<int>(settings.aircraftCount);
    for (int i = 0; i < count; ++i)
        addEntry(settings.entries[static_cast<std::size_t>(i)]);
}

void ConfigureControls::clearLists()
{
    clearList(List::Active);
    clearList(List::Available);
}

void ConfigureControls::addEntry(const SettingsEntry& entry)
{
    const List list = entry.aircraftActive ? List::Active : List::Available;
    addItem(list, entry.aircraftName);
    selectFirstItem(list);
    if (list == List::Active)
        showActiveFolder();
}

void ConfigureControls::showActiveFolder()
{
    const Settings& settings = state().settings;
    const int count = static_cast<int>(settings.aircraftCount);
    const QString chosen = activeText();
    for (int i = 0; i < count; ++i) {
        const SettingsEntry& e = settings.entries[static_cast<std::size_t>(i)];
        if (e.aircraftName == chosen)
            setActiveFolder(e.aircraftFolder);
    }
}

void ConfigureControls::simFolderChanged()
{
    const UserAction action;
    const QString text = simFolderText();
    if (!simulatorFolderVerified(simFolderPath(state().settings, text)))
        return;
    setFolderVerified();
    Settings& settings = state().settings;
    settings.simFolder = text;
    MainWindow& main = form1();
    if (main.settingsFileHeld())
        return;
    if (!main.saveini(settings.aircraftCount))
        return;
    float count = settings.aircraftCount; // the count just written, not what is read back
    main.loadini(count);
}

// The Configure window as the start leaves it while nothing has wanted it: each list's
// items, selection and text, and the boxes' texts, changed as the controls would be.
class ConfigureDraft : public ConfigureControls {
public:
    struct DraftList {
        QStringList items;
        int index = -1;
        QString text;
    };
    DraftList active{{}, -1, QLatin1String(kActiveText)};
    DraftList available{{}, -1, QLatin1String(kAvailableText)};
    QString activeFolder;
    QString simFolder = QLatin1String(kSimFolderText);
    bool verified = false;

    void setSimFolderText(const QString& text) override
    {
        const QString held = text.left(kBoxLength);
        if (held == simFolder)
            return;
        simFolder = held;
        simFolderChanged();
    }
    bool folderVerified() const override { return verified; }

protected:
    DraftList& list(List which) { return which == List::Active ? active : available; }

    void clearList(List which) override { list(which) = {}; }
    // As lists::addItem: neither the selection nor the text changes.
    void addItem(List which, const QString& text) override { list(which).items.append(text); }
    void selectFirstItem(List which) override
    {
        DraftList& l = list(which);
        l.index = l.items.isEmpty() ? -1 : 0;
        l.text = l.items.isEmpty() ? QString() : l.items.first().left(kBoxLength);
    }
    QString activeText() const override { return active.text; }
    void setActiveFolder(const QString& folder) override { activeFolder = folder.left(kBoxLength); }
    QString simFolderText() const override { return simFolder; }
    void setFolderVerified() override { verified = true; }
};

namespace {

std::unique_ptr<ConfigureDraft>& draft()
{
    static std::unique_ptr<ConfigureDraft> d;
    return d;
}

} // namespace

void ConfigureWindow::takeOver(const ConfigureDraft& d)
{
    for (const auto& [list, from] : {std::pair{Combo1, &d.active}, std::pair{Combo2, &d.available}}) {
        lists::clear(list);
        for (const QString& item : from->items)
            lists::addItem(list, item);
        lists::setListIndex(list, from->index);
    }
    Valid_dir->setText(d.activeFolder);
    {
        // The change this text made has run already.
        const QSignalBlocker blocker(simdir);
        simdir->setText(d.simFolder);
    }
    Check2->setChecked(d.verified);
}

void ConfigureWindow::Form_Load()
{
    fillLists();
}

void ConfigureWindow::Combo1_Click()
{
    showActiveFolder();
}

void ConfigureWindow::invalid_dir_Change()
{
    const Settings& settings = state().settings;
    Command1->setVisible(aircraftCfgPresent(simFolderPath(settings), QFile::encodeName(invalid_dir->text())));
}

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
    lists::setListIndex(Combo2, -1);
    invalid_dir->clear();
    Command1->hide();
    Combo1_Click();
}

void ConfigureWindow::simdir_Change()
{
    simFolderChanged();
}

void ConfigureWindow::setSimFolderText(const QString& text)
{
    simdir->setText(text);
}

bool ConfigureWindow::folderVerified() const
{
    return Check2->isChecked();
}

QComboBox* ConfigureWindow::combo(List list) const
{
    return list == List::Active ? Combo1 : Combo2;
}

void ConfigureWindow::clearList(List list)
{
    lists::clear(combo(list));
}

void ConfigureWindow::addItem(List list, const QString& text)
{
    lists::addItem(combo(list), text);
}

void ConfigureWindow::selectFirstItem(List list)
{
    lists::setListIndex(combo(list), 0);
}

QString ConfigureWindow::activeText() const
{
    return Combo1->currentText();
}

void ConfigureWindow::setActiveFolder(const QString& folder)
{
    Valid_dir->setText(folder);
}

QString ConfigureWindow::simFolderText() const
{
    return simdir->text();
}

void ConfigureWindow::setFolderVerified()
{
    Check2->setChecked(true);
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
    Form_Unload();
    event->accept();
    if (instance() == this) {
        instance() = nullptr;
        deleteLater();
    }
}

ConfigureWindow& Form4()
{
    if (!instance()) {
        instance() = new ConfigureWindow;
        if (const std::unique_ptr<ConfigureDraft> d = std::exchange(draft(), nullptr))
            instance()->takeOver(*d);
        else
            instance()->Form_Load();
    }
    return *instance();
}

ConfigureControls& startConfigure()
{
    if (instance())
        return *instance();
    if (!draft()) {
        draft() = std::make_unique<ConfigureDraft>();
        draft()->fillLists();
    }
    return *draft();
}

ConfigureControls& configureControls()
{
    if (instance())
        return *instance();
    if (draft())
        return *draft();
    return Form4();
}

bool configureWindowLoaded()
{
    return instance() != nullptr || draft() != nullptr;
}

bool configureWindowShown()
{
    return instance() != nullptr && instance()->isVisible();
}

void destroyConfigureWindow()
{
    delete instance();
    instance() = nullptr;
    draft().reset();
}

} // namespace stavell
