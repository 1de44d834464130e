#pragma once

#include "forms/PictureBox.h"

#include <QMainWindow>

class QLabel;

namespace stavell {

// What every load window offers the core. The core reaches the labels, the charts and
// nopass() by these names and nothing else, so all six windows carry them.
class LoadWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LoadWindow(QWidget* parent = nullptr);

    // Fills limits, counts and the station table for the window's type.
    virtual void Form_Load() = 0;
    // File > re-load: the station table from the load file, aircraft.cfg into memory.
    virtual void mnuload_Click() = 0;
    // Recounts passengerCount (and occupiedCargoCount where the window has containers).
    virtual void nopass() = 0;

    QLabel* lblpax = nullptr;
    QLabel* warning = nullptr;
    QLabel* lblbow = nullptr;
    QLabel* lblmf = nullptr;
    QLabel* lbltot = nullptr;
    QLabel* lblpass = nullptr;
    QLabel* lblmaxtow = nullptr;
    QLabel* lblmaxfuel = nullptr;
    forms::PictureBox* Picture4 = nullptr; // longitudinal balance
    forms::PictureBox* Picture3 = nullptr; // lateral balance

    // The area the design geometry in twips refers to.
    QWidget* client() const { return client_; }

protected:
    // Client area in twips, below the menu bar.
    void setClientSize(double widthTwips, double heightTwips);

    // Closing: evaluate once more, prepare the main list's type again, show the main
    // window. Never refused.
    virtual void Form_Unload();
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* client_ = nullptr;
};

} // namespace stavell
