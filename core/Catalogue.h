#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace stavell {

class LoadWindow;

struct AircraftType {
    const char* typeKey;
    const char* picture; // shown in the main window
};

// The fourteen types, in the order they are listed.
const std::vector<AircraftType>& typeCatalogue();

// The main window's picture of a type; empty for a name outside the catalogue.
QString pictureFor(const QString& typeKey);

// Load windows live in their own libraries and register here. The provider returns
// the window's one instance, creating it on first use.
using WindowProvider = std::function<LoadWindow*()>;
void registerLoadWindow(const QString& typeKey, WindowProvider provider);

// The load window of a type, created on first use; nullptr when the type has none.
LoadWindow* loadWindowFor(const QString& typeKey);

// Tests: forget every registration.
void clearLoadWindows();

// The text of the main window's aircraft list at the moment of use: the typeKey.
QString typeKey();
void setTypeKeySource(std::function<QString()> source);

} // namespace stavell
