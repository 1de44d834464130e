#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace stavell {

struct SettingsEntry;
class ConfigureDraft;

// What the start and the settings reader do to the Configure window: its two lists,
// the folder shown for the active entry, the simulator folder and its check box. The
// window does it to its controls; until it is first wanted, a draft of it does it to
// plain values, and the window takes them over when it is made.
class ConfigureControls {
public:
    virtual ~ConfigureControls() = default;

    // Form_Load: both lists emptied, then each entry in memory added to its list.
    void fillLists();
    void clearLists();
    // The entry into its list (active entries into Combo1, the others into Combo2),
    // whose first item is then selected; in Combo1 that shows its entry's folder.
    void addEntry(const SettingsEntry& entry);
    // Combo1_Click: Valid_dir shows the folder of each entry named as Combo1's text.
    void showActiveFolder();
    // simdir_Change: a folder holding fs2000.exe checks Check2 and is stored at once.
    void simFolderChanged();

    // As setting simdir's text: simFolderChanged runs when the text changes.
    virtual void setSimFolderText(const QString& text) = 0;
    virtual bool folderVerified() const = 0; // Check2

protected:
    enum class List { Active, Available }; // Combo1, Combo2

    virtual void clearList(List list) = 0;
    virtual void addItem(List list, const QString& text) = 0;
    virtual void selectFirstItem(List list) = 0;
    virtual QString activeText() const = 0;
    virtual void setActiveFolder(const QString& folder) = 0; // Valid_dir
    virtual QString simFolderText() const = 0;
    virtual void setFolderVerified() = 0;
};

// The Configure window: the simulator folder and each entry's aircraft folder. Active
// entries (their folder holds aircraft.cfg) are listed in Combo1, the others in Combo2.
// Check2 doubles as the flag that the simulator folder is verified.
class ConfigureWindow : public QWidget, public ConfigureControls {
    Q_OBJECT
public:
    explicit ConfigureWindow(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Valid_dir = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLineEdit* invalid_dir = nullptr;
    QPushButton* Command1 = nullptr; // "Add"
    QLabel* Label3 = nullptr;
    QLineEdit* simdir = nullptr;
    QCheckBox* Check2 = nullptr;

    // Fills both lists from the entries in memory.
    void Form_Load();
    void Combo1_Click();
    void invalid_dir_Change();
    void Command1_Click();
    // Runs on every change of the folder text: a folder holding fs2000.exe is taken
    // as the simulator folder and stored at once.
    void simdir_Change();
    // Closing writes the settings and reads them back. Never refused.
    void Form_Unload();

    void setSimFolderText(const QString& text) override;
    bool folderVerified() const override;

    // What the draft holds, into the controls of the window made from the design.
    void takeOver(const ConfigureDraft& draft);

protected:
    void closeEvent(QCloseEvent* event) override;

    void clearList(List list) override;
    void addItem(List list, const QString& text) override;
    void selectFirstItem(List list) override;
    QString activeText() const override;
    void setActiveFolder(const QString& folder) override;
    QString simFolderText() const override;
    void setFolderVerified() override;

private:
    QComboBox* combo(List list) const;
};

// The window's instance, created (and its Form_Load run) on first use; a draft the
// start made is taken over then instead. Closing the window unloads it: the next use
// makes a fresh one from the design.
ConfigureWindow& Form4();
// The start's first use of the window: the window when it is made, else its draft,
// made now from the design and the entries in memory when there is none.
ConfigureControls& startConfigure();
// The window when it is made, else the start's draft, else Form4().
ConfigureControls& configureControls();
// Made, or drafted by the start.
bool configureWindowLoaded();
// Made and shown.
bool configureWindowShown();
void destroyConfigureWindow();

} // namespace stavell
