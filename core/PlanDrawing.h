#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace forms {
class PictureBox;
}

namespace stavell {

// Shared by every window that draws its own plan: where stations stand on the plan,
// whether the pointer is on one, and the small white boxes that name a station's load.

// A vector drawing (SVG) whose user unit is the twip, as a picture at its own size
// for a picture box to show under its plan. A null image when it cannot be read.
QImage drawingPicture(const QString& path);

// Hover and information boxes stay left of this x on every plan picture, twips.
inline constexpr double kPlanLabelLimit = 9435;
inline constexpr double kPlanLabelFontSize = 8;

// Stores station i's plot point in twips, each coordinate rounded to the nearest
// whole number (halves to even) and kept in the 16-bit range. A station outside the
// plot arrays is left alone.
void setPlotPoint(int station, double x, double y);

// Strictly inside the rectangle of the given half-sizes around (centreX, centreY).
bool inZone(double centreX, double centreY, double halfWidth, double halfHeight, double x, double y);

// inZone around station i's stored plot point; false for a station outside the arrays.
bool onStation(int station, double halfWidth, double halfHeight, double x, double y);

// " " name " " weight " lb.", the weight as a whole number, halves away from zero.
QString hoverText(const QString& name, float weight);

struct LabelBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Left edge of a box `width` wide that stands `gap` to the right of stationX, or as
// far to its left when it would reach kPlanLabelLimit.
double labelLeft(double stationX, double gap, double width);

// Draws text in a white box beside a station: font size 8, white solid fill, outline
// in the fore colour, the text printed from the box's top-left corner. The box is
// centred vertically on stationY; drawLabelBoxAt takes its top edge instead. The
// picture keeps the font size, white fill colour and solid fill style afterwards, as
// plans restore their own drawing state.
LabelBox drawLabelBox(forms::PictureBox& picture, double stationX, double stationY, double gap, const QString& text);
LabelBox drawLabelBoxAt(forms::PictureBox& picture, double stationX, double top, double gap, const QString& text);

// Asks for station i's weight over the window of `owner`: its name followed by
// " weight in lbs", the title and the default answer. The answer's leading number, 0
// when there is none (Cancel included) or when it is no weight a single can hold.
float promptWeight(QWidget* owner, int station, const QString& title, const QString& defaultAnswer);

// A disc filled solid in fillColor with its own outline colour; the fill style is
// left solid.
void drawDot(forms::PictureBox& picture, double x, double y, double radius, int fillColor, int outlineColor);

} // namespace stavell
