#include "Data737.h"

// Placeholder until the unit is written.
namespace stavell::jets {

void loadStations737300(std::int16_t&) {}
void loadStations737200ADV(std::int16_t&) {}
void drawMainDeck737(forms::PictureBox&, double, double, double) {}
void drawStations737(forms::PictureBox&, double, double, double) {}
void drawLowerDeck737(forms::PictureBox&, double, double, double) {}

} // namespace stavell::jets
