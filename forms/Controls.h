#pragma once

#include "Colors.h"
#include "Numbers.h"

#include <QColor>
#include <QLatin1String>
#include <QString>

#include <initializer_list>

class QFrame;
class QLabel;
class QWidget;

namespace forms {

// The forms runtime works in twips: 1/1440 inch, 15 to a pixel on a 96 dpi screen.
inline constexpr int kTwipsPerPixel = 15;

int twipsToPixels(double twips);

// Places a control by its design geometry in twips.
void place(QWidget* widget, double left, double top, double width, double height);

// The colour numbers of Colors.h and the toolkit's colours.
QColor toQColor(int color);
int fromQColor(const QColor& color);

// A label with its design name, caption and geometry in twips. Its caption starts at
// the top left, as the forms runtime draws it: a tall label's text stays clear of a
// control placed over its lower part. Callers that align it otherwise keep the top.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                  double width, double height);

// A line control drawn across from x1 to x2 at height y (twips): a black rule one
// pixel high.
QFrame* makeRule(QWidget* parent, const QString& name, double x1, double x2, double y);

// Sets a label's caption to the pieces one after another, unless it shows exactly that
// already: an unchanged caption costs no new string.
void setCaption(QLabel* label, std::initializer_list<QLatin1String> pieces);
void setCaption(QLabel* label, const Caption& caption);

// A label's text colour, as a colour number of Colors.h.
void setForeColor(QLabel* label, int color);
int foreColor(const QLabel* label);

} // namespace forms
