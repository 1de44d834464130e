#pragma once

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

// Colours are numbers with red in the low byte: 255 red, 65280 green, 16711680 blue.
QColor toQColor(int color);
int fromQColor(const QColor& color);

inline constexpr int kBlack = 0;
inline constexpr int kRed = 255;
inline constexpr int kGreen = 65280;
inline constexpr int kBlue = 16711680;
inline constexpr int kWhite = 16777215;

// A label with its design name, caption and geometry in twips.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                  double width, double height);

// A line control drawn across from x1 to x2 at height y (twips): a black rule one
// pixel high.
QFrame* makeRule(QWidget* parent, const QString& name, double x1, double x2, double y);

// Sets a label's caption to the pieces one after another, unless it shows exactly that
// already: an unchanged caption costs no new string.
void setCaption(QLabel* label, std::initializer_list<QLatin1String> pieces);

// A label's text colour, as the forms runtime's ForeColor.
void setForeColor(QLabel* label, int color);
int foreColor(const QLabel* label);

} // namespace forms
