#pragma once

#include "LabelWindow.h"

namespace stavell::regional {

const LabelWindowType& dhc8Type();

// The window's one instance.
LabelWindow& DHC8();

} // namespace stavell::regional
