#pragma once

#include "core/LoadWindow.h"

#include <QString>

#include <cstdint>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace stavell::freighter {

// The DC-10-30F load window: both decks on one drawn plan, each container position
// and crew seat loaded by clicking or by the Auto Load menu, overloaded positions
// and zones marked red.
class FreighterWindow : public stavell::LoadWindow {
    Q_OBJECT
public:
    explicit FreighterWindow(QWidget* parent = nullptr);

    void Form_Load() override;
    void mnuload_Click() override;
    // Repaints the plan and names the load of every loaded station under the pointer.
    void Picture1_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // occupiedCargoCount over the containers; the type has no passenger seats.
    void nopass() override;
    void redraw();
    // Marks "Container Overload" and "Zone Overload"; any mode but 0 only clears.
    void cargocheck(double mode);

    // Event handlers, open so tests can act as the user does.
    void Picture1_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void mnusave_Click();
    void mnulight_Click();
    void mnumed_Click();
    void mnuheav_Click();

    // Twips per foot of the plan.
    float drawScale = 0;
    // The overload text the last redraw printed.
    QString lastWarning;

    forms::PictureBox* Picture1 = nullptr; // the plan
    forms::PictureBox* Picture2 = nullptr; // the aircraft picture

    QMenu* mnufile = nullptr;
    QAction* mnuload = nullptr;
    QAction* mnusave = nullptr;
    QMenu* mnuauto = nullptr;
    QAction* mnulight = nullptr;
    QAction* mnumed = nullptr;
    QAction* mnuheav = nullptr;

private:
    void buildControls();
    void buildMenus();
    // Hit zone around a station's plan position.
    bool onStation(int station, float X, float Y) const;
    // The white box with the station's text; below the station's row (information)
    // or centred on it (hover).
    void placeBox(int station, const QString& text, bool information);
    // The automatic loads share everything but the base share of each limit.
    void autoLoad(double share, bool clearAll);
};

} // namespace stavell::freighter
