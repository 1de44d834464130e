#pragma once

#include "core/LoadWindow.h"

#include <cstdint>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace stavell::regional {

// The CRJ-200ER load window: a drawn cabin plan on which loaded seats show as dots and
// a loaded hold as a hatched box, loaded by clicking or by the AutoLoad menu.
class CRJ200 : public stavell::LoadWindow {
    Q_OBJECT
public:
    explicit CRJ200(QWidget* parent = nullptr);

    void Form_Load() override;
    void mnuload_Click() override;
    void nopass() override;
    // Repaints the plan and names the loaded station under the pointer.
    void Picture2_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // A dot on every loaded station, the hold included.
    void redraw();
    // Plot points of every station on Picture2, from its arm and lateral.
    void seatCoords();

    // Event handlers, open so tests can act as the user does.
    void Picture2_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void mnusave_Click();
    void mnulight_Click();
    void mnumed_Click();
    void mnuheav_Click();

    forms::PictureBox* Picture2 = nullptr; // the cabin plan
    forms::PictureBox* Picture1 = nullptr; // the aircraft picture

    QMenu* mnufile = nullptr;
    QAction* mnuload = nullptr;
    QAction* mnusave = nullptr;
    QMenu* mnuautoload = nullptr;
    QAction* mnulight = nullptr;
    QAction* mnumed = nullptr;
    QAction* mnuheav = nullptr;

private:
    void buildControls();
    void buildMenus();
    void Picture2_Click() {}

    void drawSeatDot(int station);
    void drawHold(int station);
    // Light and medium loads differ only in n and the cargo rule.
    void lightOrMediumLoad(int extraPassengers, float cargoPerPassenger, bool cargoReadsClock);
};

} // namespace stavell::regional
