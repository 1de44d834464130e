#pragma once

#include <QString>

#include <functional>

namespace stavell {

class LoadWindow;

// Load windows live in their own libraries and register here. The provider returns
// the window's one instance, creating it on first use.
using WindowProvider = std::function<LoadWindow*()>;
void registerLoadWindow(const QString& typeKey, WindowProvider provider);

// The load window of a type, created on first use; nullptr when the type has none.
LoadWindow* loadWindowFor(const QString& typeKey);

// Tests: forget every registration.
void clearLoadWindows();

} // namespace stavell
