#include "DataDC9.h"

// Placeholder until the unit is written.
namespace stavell::jets {

void loadStationsDC9(std::int16_t&) {}
void drawMainDeckDC9(forms::PictureBox&, double, double, double) {}
void drawStationsDC9(forms::PictureBox&, double, double, double) {}
void drawLowerDeckDC9(forms::PictureBox&, double, double, double) {}

} // namespace stavell::jets
