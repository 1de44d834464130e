#pragma once

#include "model/Catalogue.h"

#include <QString>

#include <functional>

namespace stavell {

class LoadWindow;

// Load windows live in their own libraries and register one provider per window kind.
// The provider returns the one window of a type, creating it on first use.
using WindowProvider = std::function<LoadWindow*(const AircraftType&)>;
void registerLoadWindows(WindowKind kind, WindowProvider provider);

// The load window of a type, created on first use; nullptr outside the registry or
// when its window kind has no provider.
LoadWindow* loadWindowFor(const QString& typeKey);
LoadWindow* loadWindowFor(const AircraftType& type);

// Tests: forget every registration.
void clearLoadWindows();

} // namespace stavell
