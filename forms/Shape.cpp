/*
 * Paints a circle or rounded rectangle from stored properties. Each setter stores its value and
 * calls update(), which only schedules a repaint, so several changes in a row can share one
 * paintEvent.
 */
#include "Shape.h"

#include <QPainter>

#include <algorithm>

namespace forms {

Shape::Shape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a system background, what lies beneath shows wherever paintEvent draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);
}

void Shape::setKind(Kind kind)
{
    kind_ = kind;
    update();
}

void Shape::setFillStyle(int style)
{
    fillStyle_ = style;
    update();
}

void Shape::setFillColor(int color)
{
    fillColor_ = color;
    update();
}

void Shape::setBorderColor(int color)
{
    borderColor_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ == Circle);
    p.setPen(QPen(toQColor(borderColor_), 1));
    if (fillStyle_ == FillSolid)
        p.setBrush(toQColor(fillColor_));
    else if (fillStyle_ == FillDiagonalCross)
        p.setBrush(QBrush(toQColor(fillColor_), Qt::DiagCrossPattern));
    else
        p.setBrush(Qt::NoBrush);

    // Keep the 1 px border inside the control.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == Circle) {
        // The shorter side sets the diameter: a 20 by 10 widget has an area of 19 by 9, giving a
        // centred circle 9 across.
        const double d = std::min(area.width(), area.height());
        p.drawEllipse(QRectF(area.center().x() - d / 2, area.center().y() - d / 2, d, d));
    } else {
        const double r = std::min(area.width(), area.height()) * 0.15;
        p.drawRoundedRect(area, r, r);
    }
}

} // namespace forms
