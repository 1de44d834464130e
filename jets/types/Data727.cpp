#include "Data727.h"

// Placeholder until the unit is written.
namespace stavell::jets {

void loadStations727(std::int16_t&) {}
void drawMainDeck727(forms::PictureBox&, double, double, double) {}
void drawStations727(forms::PictureBox&, double, double, double) {}
void drawLowerDeck727(forms::PictureBox&, double, double, double) {}

} // namespace stavell::jets
