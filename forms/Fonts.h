#pragma once

#include <QFont>

namespace forms {

// The design fonts of the windows, with the nearest families this machine has.
QFont formFont();                                  // the forms' default, 8.25 pt
QFont serifFont(double points, bool bold = false); // titles
QFont arialFont(double points, bool bold = false);

} // namespace forms
