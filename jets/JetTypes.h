#pragma once

#include "jets/types/TypeUnit.h"

#include <span>

namespace stavell::jets {

// The nine jet types of the registry, each with its unit's set-up and plan drawings.
std::span<const JetType> builtInJetTypes();

} // namespace stavell::jets
