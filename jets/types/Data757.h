/*
 * Declares the loaders of the passenger 757 and its freighter, a stations drawing function for
 * each, and the main-deck and lower-deck drawings that the two share.
 */
#pragma once

#include "jets/types/TypeUnit.h"

namespace stavell::jets {

void loadStations757(std::int16_t& drawScale);
void loadStations757F(std::int16_t& drawScale);

void drawMainDeck757(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawStations757(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawStations757F(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawLowerDeck757(forms::PictureBox& plan, double originX, double originY, double drawScale);

} // namespace stavell::jets
