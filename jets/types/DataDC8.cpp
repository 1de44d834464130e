#include "DataDC8.h"

// Placeholder until the unit is written.
namespace stavell::jets {

void loadStationsDC8(std::int16_t&) {}
void drawMainDeckDC8(forms::PictureBox&, double, double, double) {}
void drawStationsDC8(forms::PictureBox&, double, double, double) {}
void drawLowerDeckDC8(forms::PictureBox&, double, double, double) {}

} // namespace stavell::jets
