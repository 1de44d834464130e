#pragma once

#include "core/LoadWindow.h"
#include "jets/types/TypeUnit.h"

#include <cstdint>
#include <span>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace stavell {
struct JetLoadRule;
} // namespace stavell

namespace stavell::jets {

// The table the window uses: the built-in one unless a test replaced it.
std::span<const JetType> jetTypes();
// Tests: a table of their own types, kept until the next call; an empty one brings
// back the nine.
void setJetTypesForTests(std::vector<JetType> types);

// The one load window of the nine jet types: a deck plan on which seats, containers
// and holds are loaded by clicking or by the Auto Load menu, with hover information
// and overload marks.
class JetWindow : public stavell::LoadWindow {
    Q_OBJECT
public:
    explicit JetWindow(QWidget* parent = nullptr);

    void Form_Load() override;
    void mnuload_Click() override;
    // Repaints the plan and names every loaded station under the pointer.
    void Picture1_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // Clears and draws the plan, stores the plot points and marks the loads.
    void redraw(std::int16_t drawScale);
    void nopass() override;
    // Marks overloaded cargo stations; the argument is not used.
    void cargocheck(int mode);
    void mnulight_Click();

    // Twips per foot of the plan; 0 until a type has set it.
    std::int16_t drawScale() const { return drawScale_; }

    forms::PictureBox* Picture1 = nullptr; // the deck plan
    forms::PictureBox* Picture2 = nullptr; // the aircraft picture

    QMenu* mnufile = nullptr;
    QAction* mnuload = nullptr;
    QAction* mnusave = nullptr;
    QMenu* mnuauto = nullptr;
    QAction* mnuempty = nullptr;
    QAction* mnuline = nullptr;
    QAction* mnulight = nullptr;
    QAction* mnumed = nullptr;
    QAction* mnuheav = nullptr;

private:
    void buildControls();
    void buildMenus();

    void mnusave_Click();
    void Picture1_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void mnuempty_Click();
    void mnumed_Click();
    void mnuheav_Click();

    void autoLoad(const JetLoadRule& load);

    std::int16_t drawScale_ = 0;
};

} // namespace stavell::jets
