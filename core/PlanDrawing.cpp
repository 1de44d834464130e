/*
 * Places, finds and labels stations on a plan picture. Plot points live in the shared load state
 * as 16-bit twips; setPlotPoint writes them and onStation tests a pointer position against them.
 * The label functions measure the text first, then let labelLeft choose the side of the station,
 * and only then draw.
 */
#include "PlanDrawing.h"

#include "model/LoadState.h"

#include "forms/Dialogs.h"
#include "forms/Numbers.h"
#include "forms/PictureBox.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace stavell {
namespace {

bool isPlotSlot(int station)
{
    return station >= 0 && station < kPlotSlots;
}

} // namespace

QImage drawingPicture(const QString& path)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return QImage();
    const QSizeF frame = svg.viewBoxF().size();
    // At 96 dpi a pixel is 15 twips, so a view box 3000 units wide gives an image 200 pixels wide.
    const QSize pixels(forms::twipsToPixels(frame.width()), forms::twipsToPixels(frame.height()));
    if (pixels.isEmpty())
        return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without this fill, whatever the drawing leaves uncovered
    // would show garbage.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

void setPlotPoint(int station, double x, double y)
{
    if (!isPlotSlot(station))
        return;
    auto& s = state().stations;
    s.stationPlotX[static_cast<std::size_t>(station)] = forms::nearestInt16(x);
    s.stationPlotY[static_cast<std::size_t>(station)] = forms::nearestInt16(y);
}

bool inZone(double centreX, double centreY, double halfWidth, double halfHeight, double x, double y)
{
    // Both comparisons are strict: with centre 1000 and half-width 100, x = 1099 is inside and
    // 1100 is not.
    return std::fabs(x - centreX) < halfWidth && std::fabs(y - centreY) < halfHeight;
}

bool onStation(int station, double halfWidth, double halfHeight, double x, double y)
{
    if (!isPlotSlot(station))
        return false;
    const auto& s = state().stations;
    return inZone(s.stationPlotX[static_cast<std::size_t>(station)], s.stationPlotY[static_cast<std::size_t>(station)],
                  halfWidth, halfHeight, x, y);
}

QString hoverText(const QString& name, float weight)
{
    return QLatin1Char(' ') + name + QLatin1Char(' ') + forms::screenF0(weight) + QStringLiteral(" lb.");
}

double labelLeft(double stationX, double gap, double width)
{
    // With gap 100 and width 1500, a station at 7800 ends the box at 9400, so it starts at 7900. A
    // station at 7900 would end it at 9500, past the limit, so the box starts at 6300 on the left.
    if (stationX + gap + width < kPlanLabelLimit)
        return stationX + gap;
    return stationX - gap - width;
}

LabelBox drawLabelBoxAt(forms::PictureBox& picture, double stationX, double top, double gap, const QString& text)
{
    picture.setFontSize(kPlanLabelFontSize);
    picture.fillColor = forms::kWhite;
    picture.fillStyle = forms::FillSolid;
    LabelBox b;
    b.width = picture.TextWidth(text);
    b.height = picture.TextHeight(text);
    b.left = labelLeft(stationX, gap, b.width);
    b.top = top;
    picture.box(static_cast<float>(b.left), static_cast<float>(b.top), static_cast<float>(b.width),
                static_cast<float>(b.height));
    // The text is printed after the box, whose solid fill would otherwise cover it, and starts at
    // this current point.
    picture.currentX = static_cast<float>(b.left);
    picture.currentY = static_cast<float>(b.top);
    picture.print(text);
    return b;
}

LabelBox drawLabelBox(forms::PictureBox& picture, double stationX, double stationY, double gap, const QString& text)
{
    // The height is measured at the label's own font size, before the box is placed.
    picture.setFontSize(kPlanLabelFontSize);
    return drawLabelBoxAt(picture, stationX, stationY - picture.TextHeight(text) / 2, gap, text);
}

float promptWeight(QWidget* owner, int station, const QString& title, const QString& defaultAnswer)
{
    // Names are bounded by kStationSlots, not by the plot arrays' kPlotSlots. Outside that range
    // the question appears without a name.
    const QString name = station >= 0 && station < kStationSlots
                             ? state().stations.stationName[static_cast<std::size_t>(station)]
                             : QString();
    const QString answer = forms::inputBox(owner, name + QStringLiteral(" weight in lbs"), title, defaultAnswer);
    return static_cast<float>(forms::val(answer));
}

void drawDot(forms::PictureBox& picture, double x, double y, double radius, int fillColor, int outlineColor)
{
    // Fill style and colour are set before the circle because it is drawn with the picture's
    // current fill.
    picture.fillStyle = forms::FillSolid;
    picture.fillColor = fillColor;
    picture.circle(static_cast<float>(x), static_cast<float>(y), static_cast<float>(radius), outlineColor);
}

} // namespace stavell
