#pragma once

#include "LabelWindow.h"

namespace stavell::regional {

const LabelWindowType& beechType();

// The window's one instance.
LabelWindow& Beech();

} // namespace stavell::regional
