#pragma once

#include "forms/Fonts.h"

#include <QFont>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace forms {
class PictureBox;
}

namespace stavell {

class WeightConverter;

// The main window: the active aircraft, the chosen type's picture and weight summary,
// "Adjust", the converter and the menus. It lives for the whole run; closing it ends
// the program.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Combo1 = nullptr; // its text is the typeKey
    QPushButton* Command2 = nullptr;
    forms::PictureBox* PicDHC = nullptr;
    WeightConverter* Converter = nullptr;
    QLabel* lblbow = nullptr;
    QLabel* lblpax = nullptr;
    QLabel* lblmf = nullptr;
    QLabel* lbltot = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* Command1 = nullptr; // never shown

    QMenu* mnuconfigure = nullptr;
    QAction* mnuconfigair = nullptr;
    QMenu* mnuabout = nullptr;
    QAction* munver = nullptr;
    QAction* mnucopyright = nullptr;

    QWidget* client() const { return client_; }

    // Start-up: settings, both windows' lists, the Configure window when the simulator
    // folder is not verified, the first aircraft. The caller shows the window.
    void Form_Load();

    // Reads the settings file into the entries and the main list; `count` receives the
    // number of entries.
    void loadini(float& count);
    // Writes the settings file from the simulator folder and entries 0 .. count - 1.
    // A failure is reported to the user and leaves the old file.
    bool saveini(float count);

    // From "Adjust" until its load window closes, that window's type is the typeKey,
    // whatever the list is rebuilt to meanwhile: the window acts on its own type only.
    bool adjusted() const;
    void endAdjust();

    // The weight summary from the shared state.
    void showSummary();

    void Combo1_Click();
    void Combo1_Validate();
    void Command2_Click();
    void mnuconfigair_Click();
    void munver_Click();
    void mnucopyright_Click();
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Selects the first entry of the main list, which runs the aircraft choice.
    void selectFirstEntry();

    QWidget* client_ = nullptr;
    QPointer<QWidget> adjustedWindow_;
    QString adjustedKey_;
};

// Design fonts, falling back to look-alike families where a family is missing:
// the windows' own font, Times New Roman and Arial.
using forms::arialFont;
using forms::formFont;
using forms::serifFont;

// The main window's one instance, created on first use.
MainWindow& form1();

// Tests: destroys the main, Configure, About and Copyright windows without running
// any of their handlers.
void destroyWindows();

} // namespace stavell
