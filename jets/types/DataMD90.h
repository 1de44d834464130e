/*
 * Declares one jet type's station set-up and its three plan drawings, with the signatures that a
 * JetType row's function pointers expect.
 */
#pragma once

#include "jets/types/TypeUnit.h"

namespace stavell::jets {

void loadStationsMD90(std::int16_t& drawScale);

void drawMainDeckMD90(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawStationsMD90(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawLowerDeckMD90(forms::PictureBox& plan, double originX, double originY, double drawScale);

} // namespace stavell::jets
