#include "MD90.h"

// Placeholder until the unit is written.
namespace stavell::jets {

void loadStationsMD90(std::int16_t&) {}
void drawMainDeckMD90(forms::PictureBox&, double, double, double) {}
void drawStationsMD90(forms::PictureBox&, double, double, double) {}
void drawLowerDeckMD90(forms::PictureBox&, double, double, double) {}

} // namespace stavell::jets
