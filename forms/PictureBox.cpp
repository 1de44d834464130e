#include "PictureBox.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

// The 8 x 8 diagonal cross hatch, anchored to the picture's pixel grid, so boxes,
// circles and flood fills hatch alike.
bool hatchPixel(int x, int y)
{
    return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
}

QBrush hatchBrush(int color)
{
    QImage tile(8, 8, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    const QRgb c = toQColor(color).rgb();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (hatchPixel(x, y))
                tile.setPixel(x, y, c);
    return QBrush(tile);
}

DrawOp makeOp(DrawOp::Kind kind, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 0, float radius = 0)
{
    DrawOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.radius = radius;
    return op;
}

int buttonCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

int shiftCode(Qt::KeyboardModifiers mods)
{
    int code = 0;
    if (mods & Qt::ShiftModifier)
        code |= 1;
    if (mods & Qt::ControlModifier)
        code |= 2;
    if (mods & Qt::AltModifier)
        code |= 4;
    return code;
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    font_ = QFont(QStringLiteral("Sans Serif"));
    font_.setPointSizeF(8.25);
    font_.setStyleStrategy(QFont::NoAntialias);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setTwipsGeometry(double left, double top, double width, double height)
{
    widthTwips_ = width;
    heightTwips_ = height;
    setGeometry(twipsToPixels(left), twipsToPixels(top), static_cast<int>(std::ceil(width / kTwipsPerPixel)),
                static_cast<int>(std::ceil(height / kTwipsPerPixel)));
    ensureImage();
}

double PictureBox::ScaleWidth() const
{
    const double w = widthTwips_ > 0 ? widthTwips_ : width() * kTwipsPerPixel;
    return scaleMode_ == ScaleMode::Twips ? w : std::ceil(w / kTwipsPerPixel);
}

double PictureBox::ScaleHeight() const
{
    const double h = heightTwips_ > 0 ? heightTwips_ : height() * kTwipsPerPixel;
    return scaleMode_ == ScaleMode::Twips ? h : std::ceil(h / kTwipsPerPixel);
}

void PictureBox::ensureImage()
{
    const QSize want(std::max(1, width()), std::max(1, height()));
    if (image_.size() == want)
        return;
    QImage next(want, QImage::Format_RGB32);
    next.fill(toQColor(backColor));
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    } else if (!background_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, background_);
    }
    image_ = next;
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ensureImage();
}

void PictureBox::setBackgroundPicture(const QImage& picture)
{
    background_ = picture;
    cls();
}

bool PictureBox::loadPicture(const QString& path)
{
    QImage picture;
    const bool ok = !path.isEmpty() && picture.load(path);
    setPicture(ok ? picture : QImage());
    return ok;
}

void PictureBox::setPicture(const QImage& picture)
{
    setBackgroundPicture(picture);
}

void PictureBox::setFontSize(double points) { font_.setPointSizeF(points); }
void PictureBox::setFontBold(bool bold) { font_.setBold(bold); }
void PictureBox::setFontItalic(bool italic) { font_.setItalic(italic); }

double PictureBox::toPixelsX(double v) const { return scaleMode_ == ScaleMode::Twips ? v / kTwipsPerPixel : v; }
double PictureBox::toPixelsY(double v) const { return toPixelsX(v); }
double PictureBox::fromPixels(double v) const { return scaleMode_ == ScaleMode::Twips ? v * kTwipsPerPixel : v; }

void PictureBox::cls()
{
    ensureImage();
    image_.fill(toQColor(backColor));
    if (!background_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, background_);
    }
    currentX = 0;
    currentY = 0;
    ops_.clear();
    ops_.push_back(makeOp(DrawOp::Clear));
    update();
}

void PictureBox::line(float x1, float y1, float x2, float y2)
{
    ensureImage();
    {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(toQColor(foreColor), 0));
        p.drawLine(QPointF(toPixelsX(x1), toPixelsY(y1)), QPointF(toPixelsX(x2), toPixelsY(y2)));
    }
    DrawOp op = makeOp(DrawOp::Line, x1, y1, x2, y2);
    op.color = foreColor;
    ops_.push_back(op);
    currentX = x2;
    currentY = y2;
    update();
}

void PictureBox::lineTo(float x2, float y2)
{
    line(currentX, currentY, x2, y2);
}

void PictureBox::drawBoxPixels(double x1, double y1, double x2, double y2)
{
    const QRectF r = QRectF(QPointF(toPixelsX(x1), toPixelsY(y1)), QPointF(toPixelsX(x2), toPixelsY(y2))).normalized();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (fillStyle == FillSolid)
        p.fillRect(r, toQColor(fillColor));
    else if (fillStyle == FillDiagonalCross)
        p.fillRect(r, hatchBrush(fillColor));
    p.setPen(QPen(toQColor(foreColor), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void PictureBox::box(float x, float y, float w, float h)
{
    boxCorners(x, y, x + w, y + h);
}

void PictureBox::boxCorners(float x1, float y1, float x2, float y2)
{
    ensureImage();
    drawBoxPixels(x1, y1, x2, y2);
    DrawOp op = makeOp(DrawOp::Box, x1, y1, x2, y2);
    op.color = foreColor;
    op.fillColor = fillColor;
    op.fillStyle = fillStyle;
    ops_.push_back(op);
    currentX = x2;
    currentY = y2;
    update();
}

void PictureBox::circle(float x, float y, float radius)
{
    circle(x, y, radius, foreColor);
}

void PictureBox::circle(float x, float y, float radius, int outlineColor)
{
    ensureImage();
    {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(toQColor(outlineColor), 0));
        if (fillStyle == FillSolid)
            p.setBrush(toQColor(fillColor));
        else if (fillStyle == FillDiagonalCross)
            p.setBrush(hatchBrush(fillColor));
        else
            p.setBrush(Qt::NoBrush);
        const double r = toPixelsX(radius);
        p.drawEllipse(QPointF(toPixelsX(x), toPixelsY(y)), r, r);
    }
    DrawOp op = makeOp(DrawOp::Circle, x, y, x, y, radius);
    op.color = outlineColor;
    op.fillColor = fillColor;
    op.fillStyle = fillStyle;
    ops_.push_back(op);
    currentX = x;
    currentY = y;
    update();
}

void PictureBox::print(const QString& text)
{
    ensureImage();
    {
        QPainter p(&image_);
        p.setFont(font_);
        p.setPen(toQColor(foreColor));
        const QFontMetricsF fm(font_, &image_);
        p.drawText(QPointF(toPixelsX(currentX), toPixelsY(currentY) + fm.ascent()), text);
    }
    DrawOp op = makeOp(DrawOp::Print, currentX, currentY, currentX, currentY);
    op.color = foreColor;
    op.text = text;
    op.fontBold = font_.bold();
    ops_.push_back(op);
    currentX = 0;
    currentY += static_cast<float>(TextHeight(text));
    update();
}

double PictureBox::TextWidth(const QString& text) const
{
    const QFontMetricsF fm(font_, const_cast<QImage*>(&image_));
    return fromPixels(fm.horizontalAdvance(text));
}

double PictureBox::TextHeight(const QString& text) const
{
    const QFontMetricsF fm(font_, const_cast<QImage*>(&image_));
    const auto lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return fromPixels(fm.height() * static_cast<double>(lines));
}

int PictureBox::floodFill(int px, int py, int borderColor)
{
    ensureImage();
    DrawOp op = makeOp(DrawOp::FloodFill, static_cast<float>(px), static_cast<float>(py));
    op.color = borderColor;
    op.fillColor = fillColor;
    op.fillStyle = fillStyle;
    ops_.push_back(op);

    const int w = image_.width();
    const int h = image_.height();
    if (px < 0 || py < 0 || px >= w || py >= h)
        return 0;
    const QRgb border = toQColor(borderColor).rgb() | 0xFF000000u;
    auto isBorder = [&](int x, int y) { return (image_.pixel(x, y) | 0xFF000000u) == border; };
    if (isBorder(px, py))
        return 0;

    // The region is found first and painted afterwards, so a pattern that leaves
    // gaps can never make the search revisit pixels.
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    std::vector<std::pair<int, int>> stack;
    stack.emplace_back(px, py);
    mask[static_cast<std::size_t>(py) * w + px] = 1;
    int count = 0;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        ++count;
        const int nx[4] = {x + 1, x - 1, x, x};
        const int ny[4] = {y, y, y + 1, y - 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                continue;
            std::uint8_t& m = mask[static_cast<std::size_t>(ny[k]) * w + nx[k]];
            if (m || isBorder(nx[k], ny[k]))
                continue;
            m = 1;
            stack.emplace_back(nx[k], ny[k]);
        }
    }
    fillRegionWithStyle(mask);
    update();
    return count;
}

void PictureBox::fillRegionWithStyle(const std::vector<std::uint8_t>& mask)
{
    if (fillStyle == FillTransparent)
        return;
    const QRgb c = toQColor(fillColor).rgb();
    const int w = image_.width();
    const int h = image_.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!mask[static_cast<std::size_t>(y) * w + x])
                continue;
            if (fillStyle == FillSolid || hatchPixel(x, y))
                image_.setPixel(x, y, c);
        }
    }
}

int PictureBox::pixel(double xTwips, double yTwips) const
{
    const int x = static_cast<int>(std::floor(xTwips / kTwipsPerPixel));
    const int y = static_cast<int>(std::floor(yTwips / kTwipsPerPixel));
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return -1;
    return fromQColor(QColor(image_.pixel(x, y)));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(backColor));
    p.drawImage(0, 0, image_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                   static_cast<float>(fromPixels(pos.x())), static_cast<float>(fromPixels(pos.y())));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()),
                   static_cast<float>(fromPixels(pos.x())), static_cast<float>(fromPixels(pos.y())));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace forms
