/*
 * Declares a station loader that takes its drawing scale by reference, and three deck drawing
 * routines that take origin and scale by value.
 */
#pragma once

#include "jets/types/TypeUnit.h"

namespace stavell::jets {

void loadStationsDC8(std::int16_t& drawScale);

void drawMainDeckDC8(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawStationsDC8(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawLowerDeckDC8(forms::PictureBox& plan, double originX, double originY, double drawScale);

} // namespace stavell::jets
