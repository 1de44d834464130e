/*
 * Declares the 767's station loader, which takes the scale by reference, and the drawings of its
 * main deck, stations and lower deck.
 */
#pragma once

#include "jets/types/TypeUnit.h"

namespace stavell::jets {

void loadStations767(std::int16_t& drawScale);

void drawMainDeck767(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawStations767(forms::PictureBox& plan, double originX, double originY, double drawScale);
void drawLowerDeck767(forms::PictureBox& plan, double originX, double originY, double drawScale);

} // namespace stavell::jets
