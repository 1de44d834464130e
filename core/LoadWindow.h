#pragma once

#include "forms/PictureBox.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;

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

    // The design's captions, the same on every load window.
    QLabel* Label1 = nullptr; // "Demonstrated configuration"
    QLabel* Label2 = nullptr; // "Longitudinal Balance", under Picture4
    QLabel* Label3 = nullptr; // "Lateral Balance", under Picture3
    QFrame* Line1 = nullptr;  // the rule above the total

    // The area the design geometry in twips refers to.
    QWidget* client() const { return client_; }

protected:
    // Client area in twips, below the menu bar.
    void setClientSize(double widthTwips, double heightTwips);

    // Closing: evaluate once more, prepare the main list's type again, show the main
    // window. Never refused.
    virtual void Form_Unload();
    void closeEvent(QCloseEvent* event) override;

    // The eight status labels at their design places with their design captions, in
    // the order lblbow, lblpax, lblmf, lbltot, warning, lblpass, lblmaxtow, lblmaxfuel.
    struct LabelPlace {
        const char* caption;
        double left, top, width, height;
    };
    void placeStatusLabels(const std::array<LabelPlace, 8>& places);

    // The status block's heading (Label1) and the two chart captions (Label2, Label3).
    struct Place {
        double left, top, width, height;
    };
    void addCaptions(const Place& label1, const Place& label2, const Place& label3);
    // Line1, across from x1 to x2 at height y.
    void addRule(double x1, double x2, double y);

    // A picture box on the client area, named and placed in twips as designed, its
    // mouse events handed to the window's handlers.
    using MouseHandler = std::function<void(std::int16_t button, std::int16_t shift, float x, float y)>;
    forms::PictureBox* addPicture(const char* name, double left, double top, double width, double height,
                                  MouseHandler mouseDown = {}, MouseHandler mouseMove = {});
    // Menus of the menu bar and their entries, each running its handler.
    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> handler);

private:
    QWidget* client_ = nullptr;
};

} // namespace stavell
