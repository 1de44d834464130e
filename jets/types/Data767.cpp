#include "Data767.h"

// Placeholder until the unit is written.
namespace stavell::jets {

void loadStations767(std::int16_t&) {}
void drawMainDeck767(forms::PictureBox&, double, double, double) {}
void drawStations767(forms::PictureBox&, double, double, double) {}
void drawLowerDeck767(forms::PictureBox&, double, double, double) {}

} // namespace stavell::jets
