#pragma once

#include "forms/PictureBox.h"

#include <cstdint>

namespace stavell::jets {

// A type's set-up: fills limits, counts and the station table, and sets the plan
// scale (twips per foot).
using SetUp = void (*)(std::int16_t& drawScale);

// One of a type's three plan drawings on the jet window's plan picture. originX and
// originY are in feet; drawScale in twips per foot. Person and cargo counts are read
// from the shared state where a drawing needs them.
using DeckDrawing = void (*)(forms::PictureBox& plan, double originX, double originY, double drawScale);

} // namespace stavell::jets
