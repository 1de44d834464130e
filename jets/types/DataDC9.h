/*
 * Declares the DC-9 loader, which fills the shared station tables, and the drawing routines for
 * its two decks and its stations.
 */
#pragma once

#include "jets/types/TypeUnit.h"

namespace stavell::jets {

void loadStationsDC9(std::int16_t& drawScale);

void drawMainDeckDC9(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawStationsDC9(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawLowerDeckDC9(forms::PictureBox& plan, double originX, double originY, double drawScale);

} // namespace stavell::jets
