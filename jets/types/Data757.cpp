#include "Data757.h"

// Placeholder until the unit is written.
namespace stavell::jets {

void loadStations757(std::int16_t&) {}
void loadStations757F(std::int16_t&) {}
void drawMainDeck757(forms::PictureBox&, double, double, double) {}
void drawStations757(forms::PictureBox&, double, double, double) {}
void drawStations757F(forms::PictureBox&, double, double, double) {}
void drawLowerDeck757(forms::PictureBox&, double, double, double) {}

} // namespace stavell::jets
