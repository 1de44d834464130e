#pragma once

#include "LabelWindow.h"

namespace stavell::regional {

const LabelWindowType& emb120Type();

// The window's one instance.
LabelWindow& Emb120();

} // namespace stavell::regional
