#pragma once

#include "model/Problem.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace stavell {

// The Configure window: the simulator folder and each entry's aircraft folder. Active
// entries (their folder holds aircraft.cfg) are listed in Combo1, the others in Combo2.
// Check2 doubles as the flag that the simulator folder is verified.
class ConfigureWindow : public QWidget {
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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Problems toldInEdit_; // in the current edit of simdir
};

// The window's instance, created (and its Form_Load run) on first use. Closing the
// window unloads it: the next use makes a fresh one from the design.
ConfigureWindow& Form4();
bool configureWindowLoaded();
void destroyConfigureWindow();

} // namespace stavell
