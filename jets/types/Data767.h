#pragma once

#include "jets/types/TypeUnit.h"

namespace stavell::jets {

void loadStations767(std::int16_t& drawScale);
// The two zones the overload check weighs the lower deck in.
extern const CargoZones zones767;

void drawMainDeck767(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawStations767(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawLowerDeck767(forms::PictureBox& plan, double originX, double originY, double drawScale);

} // namespace stavell::jets
