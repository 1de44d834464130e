/*
 * Declares one station loader for each of the two 737 variants and the three deck drawing
 * functions that both share, all placed by origin and scale.
 */
#pragma once

#include "jets/types/TypeUnit.h"

namespace stavell::jets {

void loadStations737300(std::int16_t& drawScale);
void loadStations737200ADV(std::int16_t& drawScale);

void drawMainDeck737(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawStations737(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawLowerDeck737(forms::PictureBox& plan, double originX, double originY, double drawScale);

} // namespace stavell::jets
