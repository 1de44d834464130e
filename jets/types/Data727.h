/*
 * Declares the 727's station loader, which takes the drawing scale by reference, and its three
 * deck drawing functions, which take it by value.
 */
#pragma once

#include "jets/types/TypeUnit.h"

namespace stavell::jets {

void loadStations727(std::int16_t& drawScale);

void drawMainDeck727(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawStations727(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawLowerDeck727(forms::PictureBox& plan, double originX, double originY, double drawScale);

} // namespace stavell::jets
