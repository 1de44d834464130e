#include "PictureBox.h"

#include "Fonts.h"

#include "Files.h"

#include <QBackingStore>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace forms {
namespace {

// 96 dpi, so a point size gives the same pixels on every screen and off screen.
constexpr int kDotsPerMeter = 3780;

// Coordinates far outside any picture are pinned here before they become integers.
constexpr double kFarPixels = 1 << 20;

// The 8 x 8 diagonal cross hatch, anchored to the picture's pixel grid, so boxes,
// circles and flood fills hatch alike.
bool hatchPixel(int x, int y)
{
    return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
}

// toQColor(color).rgb(), without the QColor.
QRgb rgbOf(int color)
{
    const auto c = static_cast<unsigned>(color);
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// The picture's pixels for one drawing call (the image may move between calls).
struct Pixels {
    QRgb* bits;
    qsizetype stride; // pixels per row

    explicit Pixels(QImage& image)
        : bits(reinterpret_cast<QRgb*>(image.bits()))
        , stride(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)))
    {
    }
    QRgb* row(int y) const { return bits + y * stride; }
};

// The hatch pixels of row y from left to right: the two diagonals are x = y and
// x = -y modulo 8, so every eighth pixel from the first of each.
void hatchRow(QRgb* row, int y, int left, int right, QRgb color)
{
    for (int x = left + ((y - left) & 7); x <= right; x += 8)
        row[x] = color;
    for (int x = left + ((-y - left) & 7); x <= right; x += 8)
        row[x] = color;
}

void fillPixels(const Pixels& pixels, int left, int top, int right, int bottom, QRgb color, bool hatched)
{
    for (int y = top; y <= bottom; ++y) {
        QRgb* row = pixels.row(y);
        if (hatched)
            hatchRow(row, y, left, right, color);
        else
            std::fill(row + left, row + right + 1, color);
    }
}

// The first x from `x` to `last` whose pixel is (or, for false, is not) the border
// colour, or last + 1; four pixels at a time where the processor has the instructions.
template <bool border>
int firstWhereBorder(const QRgb* row, int x, int last, QRgb borderColor)
{
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(borderColor));
    for (; x + 3 <= last; x += 4) {
        const __m128i four = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), opaque);
        int hits = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, wanted)));
        if (!border)
            hits ^= 0xF;
        if (hits != 0)
            return x + __builtin_ctz(static_cast<unsigned>(hits));
    }
#endif
    for (; x <= last; ++x)
        if (((row[x] | 0xFF000000u) == borderColor) == border)
            return x;
    return last + 1;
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

// floor(clamp(p, -kFarPixels, kFarPixels)), NaN as -kFarPixels, without the library calls.
int pixelIndex(double p)
{
    if (!(p > -kFarPixels))
        return static_cast<int>(-kFarPixels);
    if (p >= kFarPixels)
        return static_cast<int>(kFarPixels);
    const int truncated = static_cast<int>(p);
    return p < truncated ? truncated - 1 : truncated;
}

// std::lround of a finite r >= 0 below 2^31: halves away from zero.
int roundedRadius(double r)
{
    const int truncated = static_cast<int>(r);
    return r - truncated >= 0.5 ? truncated + 1 : truncated;
}

// The tool of a colour from a few kept ones, made when none is of that colour.
template <typename Tool, typename Cache, typename Make>
const Tool& byColour(Cache& cache, int color, Make make)
{
    for (std::size_t i = 0; i < cache.used; ++i)
        if (cache.tools[i].first == color)
            return cache.tools[i].second;
    std::size_t slot = cache.used;
    if (cache.used < cache.tools.size()) {
        ++cache.used;
    } else {
        slot = cache.next;
        cache.next = (cache.next + 1) % cache.tools.size();
    }
    cache.tools[slot] = {color, make(color)};
    return cache.tools[slot].second;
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

// The outline pen of every drawing call, and of the canvases shapes are learnt on.
QPen outlinePenOf(const QColor& color)
{
    QPen pen(color, 0); // cosmetic: one pixel, both ends drawn
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    font_ = formFont();
    font_.setStyleStrategy(QFont::NoAntialias);
    fontChanged();
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ensureImage();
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
    return fromPixels(image_.width());
}

double PictureBox::ScaleHeight() const
{
    return fromPixels(image_.height());
}

void PictureBox::paintBackground(QImage* target) const
{
    target->fill(toQColor(backColor));
    if (!background_.isNull()) {
        QPainter p(target);
        p.drawImage(0, 0, background_);
    }
}

const QImage& PictureBox::image() const
{
    paintPendingBackground();
    // What is handed out is shared until the next drawing call, which copies it first.
    endPainting();
    return image_;
}

void PictureBox::paintPendingBackground() const
{
    if (!pendingBackground_)
        return;
    auto* self = const_cast<PictureBox*>(this);
    self->background_ = std::exchange(pendingBackground_, nullptr)();
    endPainting();
    self->paintBackground(&self->image_);
}

QPainter& PictureBox::painter()
{
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        fontOnPainter_ = false;
    }
    return painter_;
}

void PictureBox::endPainting() const
{
    if (painter_.isActive())
        painter_.end();
}

void PictureBox::changed()
{
    if (repaintAsked_)
        return;
    if (inMovement_) {
        changedInMovement_ = true;
        return;
    }
    repaintAsked_ = true;
    // A region kept for the whole widget is handed on as it is; a rectangle would
    // become a new region at every request.
    if (wholeWidget_.boundingRect() != rect())
        wholeWidget_ = QRegion(rect());
    update(wholeWidget_);
}

void PictureBox::askRepaintOfChanges()
{
    if (repaintAsked_)
        return;
    if (pendingBackground_ || shown_.isNull() || shown_.size() != image_.size() || !isVisible()) {
        changed();
        return;
    }
    // Whole rows are compared first; in the rows that differ, the first and last pixel
    // that does.
    const int w = image_.width();
    const auto rowBytes = static_cast<std::size_t>(w) * sizeof(QRgb);
    int top = -1;
    int bottom = -1;
    int left = w;
    int right = -1;
    for (int y = 0; y < image_.height(); ++y) {
        const auto* now = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        const auto* was = reinterpret_cast<const QRgb*>(shown_.constScanLine(y));
        if (std::memcmp(now, was, rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int x = 0;
        while (x < left && now[x] == was[x])
            ++x;
        left = std::min(left, x);
        x = w - 1;
        while (x > right && now[x] == was[x])
            --x;
        right = std::max(right, x);
    }
    if (top >= 0)
        update(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void PictureBox::fontChanged()
{
    fontOnPainter_ = false;
    // A font met before is taken back whole, with what it has learnt of its glyphs.
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].font == font_) {
            font_ = fonts_[i].font;
            fontSlot_ = i;
            return;
        }
    }
    fontSlot_ = nextFontSlot_;
    nextFontSlot_ = (nextFontSlot_ + 1) % fonts_.size();
    fonts_[fontSlot_] = {font_, std::nullopt};
}

const QFontMetrics& PictureBox::metrics() const
{
    auto& kept = fonts_[fontSlot_].metrics;
    if (!kept)
        kept.emplace(font_, &image_);
    return *kept;
}

const PictureBox::LaidOutText& PictureBox::laidOut(const QString& text) const
{
    for (const LaidOutText& t : texts_)
        if (t.text == text && t.font == font_)
            return t;
    LaidOutText& t = texts_[nextText_];
    nextText_ = (nextText_ + 1) % texts_.size();
    t.text = text;
    t.font = font_;
    t.width = metrics().horizontalAdvance(text);
    t.layout.setTextFormat(Qt::PlainText);
    t.layout.setText(text);
    t.layout.prepare(QTransform(), font_);
    return t;
}

void PictureBox::forgetFonts()
{
    for (FontKept& kept : fonts_)
        kept.metrics.reset();
    for (LaidOutText& t : texts_)
        t = LaidOutText();
}

const QPen& PictureBox::outlinePen(int color)
{
    return byColour<QPen>(outlinePens_, color, [](int c) { return outlinePenOf(toQColor(c)); });
}

const QPen& PictureBox::textPen(int color)
{
    return byColour<QPen>(textPens_, color, [](int c) { return QPen(toQColor(c)); });
}

const QBrush& PictureBox::interiorBrush()
{
    static const QBrush none(Qt::NoBrush);
    if (fillStyle == FillSolid)
        return byColour<QBrush>(solidBrushes_, fillColor, [](int c) { return QBrush(toQColor(c)); });
    if (fillStyle == FillDiagonalCross)
        return byColour<QBrush>(hatchBrushes_, fillColor, [](int c) { return hatchBrush(c); });
    return none;
}

void PictureBox::remakeImage()
{
    const QSize want(std::max(1, width()), std::max(1, height()));
    paintPendingBackground();
    imageSize_ = image_.size();
    if (imageSize_ == want)
        return;
    endPainting();
    forgetFonts();
    QImage next(want, QImage::Format_RGB32);
    next.setDotsPerMeterX(kDotsPerMeter);
    next.setDotsPerMeterY(kDotsPerMeter);
    paintBackground(&next);
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
    imageSize_ = image_.size();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ensureImage();
}

void PictureBox::setBackgroundPicture(const QImage& picture)
{
    pendingBackground_ = nullptr;
    background_ = picture;
    cls();
}

void PictureBox::setBackgroundPicture(std::function<QImage()> make)
{
    // As cls() after the picture, but the clearing paint waits for the picture.
    pendingBackground_ = nullptr;
    ensureImage();
    endPainting();
    background_ = QImage();
    pendingBackground_ = std::move(make);
    currentX = 0;
    currentY = 0;
    ops_.clear();
    ops_.push_back(recordedOp(DrawOp::Clear, 0, 0, 0, 0));
    changed();
}

namespace {

QString pictureFile(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isFile())
        return path;
    const QFileInfo info(path);
    return findFile(path.contains(QLatin1Char('/')) ? info.path() : QString(), info.fileName());
}

} // namespace

bool PictureBox::loadPicture(const QString& path)
{
    const QString found = pictureFile(path);
    // The same bytes from the same file decode to the same picture: the aircraft choice
    // loads the chosen type's picture again at every run, and decoding is most of it.
    QByteArray bytes;
    const bool read = !found.isEmpty() && readWholeFile(found, &bytes, nullptr);
    if (read && !loaded_.picture.isNull() && found == loaded_.file && bytes == loaded_.bytes) {
        setPicture(loaded_.picture);
        return true;
    }
    QImage picture;
    const bool ok = !found.isEmpty() && picture.load(found);
    // Kept only when the file did not change while it was decoded.
    QByteArray after;
    if (ok && read && readWholeFile(found, &after, nullptr) && after == bytes)
        loaded_ = {found, std::move(bytes), picture};
    else
        loaded_ = {};
    setPicture(ok ? picture : QImage());
    return ok;
}

void PictureBox::loadPictureWhenWanted(const QString& path)
{
    // The file is read now, as it is at this moment; only decoding it waits.
    const QString found = pictureFile(path);
    QByteArray data;
    if (found.isEmpty() || !readWholeFile(found, &data, nullptr)) {
        setPicture(QImage());
        return;
    }
    const QByteArray format = QFileInfo(found).suffix().toLatin1();
    setPicture([data, format] {
        QImage picture;
        // As QImage::load: the format the name suggests first, then whatever the data is.
        if (!picture.loadFromData(data, format.constData()))
            picture.loadFromData(data);
        return picture;
    });
}

void PictureBox::setPicture(const QImage& picture)
{
    setBackgroundPicture(picture);
}

void PictureBox::setFontSize(double points)
{
    if (points == font_.pointSizeF())
        return;
    font_.setPointSizeF(points);
    fontChanged();
}

void PictureBox::setFontBold(bool bold)
{
    if (bold == font_.bold())
        return;
    font_.setBold(bold);
    fontChanged();
}

void PictureBox::setFontItalic(bool italic)
{
    if (italic == font_.italic())
        return;
    font_.setItalic(italic);
    fontChanged();
}

double PictureBox::toPixels(double v) const { return scaleMode_ == ScaleMode::Twips ? v / kTwipsPerPixel : v; }
double PictureBox::toTwips(double v) const { return scaleMode_ == ScaleMode::Twips ? v : v * kTwipsPerPixel; }
double PictureBox::fromPixels(double v) const { return scaleMode_ == ScaleMode::Twips ? v * kTwipsPerPixel : v; }

QPoint PictureBox::pixelAt(double x, double y) const
{
    return QPoint(pixelIndex(toPixels(x)), pixelIndex(toPixels(y)));
}

DrawOp PictureBox::recordedOp(DrawOp::Kind kind, double x1, double y1, double x2, double y2) const
{
    DrawOp op;
    op.kind = kind;
    op.x1 = static_cast<float>(toTwips(x1));
    op.y1 = static_cast<float>(toTwips(y1));
    op.x2 = static_cast<float>(toTwips(x2));
    op.y2 = static_cast<float>(toTwips(y2));
    op.color = foreColor;
    op.fillColor = fillColor;
    op.fillStyle = fillStyle;
    return op;
}

void PictureBox::cls()
{
    ensureImage();
    if (background_.isNull()) {
        image_.fill(toQColor(backColor));
    } else {
        endPainting();
        paintBackground(&image_);
    }
    currentX = 0;
    currentY = 0;
    ops_.clear();
    ops_.push_back(recordedOp(DrawOp::Clear, 0, 0, 0, 0));
    changed();
}

bool PictureBox::inside(int left, int top, int right, int bottom) const
{
    return left >= 0 && top >= 0 && right < imageSize_.width() && bottom < imageSize_.height();
}

void PictureBox::line(float x1, float y1, float x2, float y2)
{
    ensureImage();
    const QPoint a = pixelAt(x1, y1);
    const QPoint b = pixelAt(x2, y2);
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    const int right = std::max(a.x(), b.x());
    const int bottom = std::max(a.y(), b.y());
    // A level or upright segment inside the picture is its run of pixels, both ends
    // included, as the painter sets them; slanted ones are left to the painter.
    if ((left == right) != (top == bottom) && inside(left, top, right, bottom)) {
        fillPixels(Pixels(image_), left, top, right, bottom, rgbOf(foreColor), false);
    } else if (!stampLine(a, b)) {
        QPainter& p = painter();
        p.setPen(outlinePen(foreColor));
        p.drawLine(a, b);
    }
    ops_.push_back(recordedOp(DrawOp::Line, x1, y1, x2, y2));
    currentX = x2;
    currentY = y2;
    changed();
}

void PictureBox::lineTo(float x2, float y2)
{
    line(currentX, currentY, x2, y2);
}

void PictureBox::box(float x, float y, float w, float h)
{
    boxCorners(x, y, x + w, y + h);
}

void PictureBox::boxCorners(float x1, float y1, float x2, float y2)
{
    ensureImage();
    const QPoint a = pixelAt(x1, y1);
    const QPoint b = pixelAt(x2, y2);
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    const int right = std::max(a.x(), b.x());
    const int bottom = std::max(a.y(), b.y());
    if (left < right && top < bottom && inside(left, top, right, bottom)) {
        // Inside the picture the painter's pixels are plain: the interior by the fill
        // style, then the outline's four runs over it.
        const Pixels pixels(image_);
        if (fillStyle == FillSolid || fillStyle == FillDiagonalCross)
            fillPixels(pixels, left, top, right, bottom, rgbOf(fillColor), fillStyle == FillDiagonalCross);
        const QRgb outline = rgbOf(foreColor);
        std::fill(pixels.row(top) + left, pixels.row(top) + right + 1, outline);
        std::fill(pixels.row(bottom) + left, pixels.row(bottom) + right + 1, outline);
        for (int y = top + 1; y < bottom; ++y) {
            QRgb* row = pixels.row(y);
            row[left] = outline;
            row[right] = outline;
        }
    } else {
        static const QPen noPen(Qt::NoPen);
        static const QBrush noBrush(Qt::NoBrush);
        QPainter& p = painter();
        const QBrush& brush = interiorBrush();
        if (brush.style() != Qt::NoBrush) {
            p.setPen(noPen);
            p.setBrush(brush);
            p.drawRect(QRect(left, top, right - left + 1, bottom - top + 1));
        }
        // With a pen, a QRect outline covers left..left + width inclusive.
        p.setPen(outlinePen(foreColor));
        p.setBrush(noBrush);
        p.drawRect(QRect(left, top, right - left, bottom - top));
    }
    ops_.push_back(recordedOp(DrawOp::Box, x1, y1, x2, y2));
    currentX = x2;
    currentY = y2;
    changed();
}

void PictureBox::circle(float x, float y, float radius)
{
    circle(x, y, radius, foreColor);
}

void PictureBox::circle(float x, float y, float radius, int outlineColor)
{
    ensureImage();
    {
        const QPoint c = pixelAt(x, y);
        const double r = std::fabs(toPixels(radius));
        const int rp = std::isfinite(r) ? roundedRadius(std::min(r, kFarPixels)) : 0;
        if (!stampCircle(c, rp, outlineColor)) {
            QPainter& p = painter();
            p.setPen(outlinePen(outlineColor));
            p.setBrush(interiorBrush());
            p.drawEllipse(c, rp, rp);
        }
    }
    DrawOp op = recordedOp(DrawOp::Circle, x, y, x, y);
    op.radius = static_cast<float>(toTwips(radius));
    op.color = outlineColor;
    ops_.push_back(op);
    currentX = x;
    currentY = y;
    changed();
}

void PictureBox::print(const QString& text)
{
    ensureImage();
    {
        QPainter& p = painter();
        if (!fontOnPainter_) {
            p.setFont(font_);
            fontOnPainter_ = true;
        }
        p.setPen(textPen(foreColor));
        const QFontMetrics& fm = metrics();
        const QPoint topLeft = pixelAt(currentX, currentY);
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
            p.drawStaticText(topLeft, laidOut(text).layout);
        } else {
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QString line = lines[i];
                line.remove(QLatin1Char('\r'));
                p.drawText(QPoint(topLeft.x(), topLeft.y() + fm.ascent() + static_cast<int>(i) * fm.height()),
                           line);
            }
        }
    }
    DrawOp op = recordedOp(DrawOp::Print, currentX, currentY, currentX, currentY);
    op.text = text;
    op.fontSize = font_.pointSizeF();
    op.bold = font_.bold();
    op.italic = font_.italic();
    ops_.push_back(op);
    currentX = 0;
    currentY += static_cast<float>(TextHeight(text));
    changed();
}

double PictureBox::TextWidth(const QString& text) const
{
    const QFontMetrics& fm = metrics();
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return fromPixels(laidOut(text).width);
    int widest = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return fromPixels(widest);
}

double PictureBox::TextHeight(const QString& text) const
{
    const QFontMetrics& fm = metrics();
    const auto lines = text.count(QLatin1Char('\n')) + 1;
    return fromPixels(static_cast<double>(fm.height()) * static_cast<double>(lines));
}

void PictureBox::CircleShape::placeOn(qsizetype rowStride)
{
    stride = rowStride;
    auto place = [rowStride](const std::vector<Pixel>& from, std::vector<qsizetype>* to) {
        to->clear();
        for (const Pixel& px : from)
            to->push_back(px.dy * rowStride + px.dx);
    };
    place(outlineAlone, &outlineAloneAt);
    place(outlineOverFill, &outlineOverFillAt);
    place(fillOverOutline, &fillOverOutlineAt);
}

const PictureBox::LineShape* PictureBox::lineShape(int dx, int dy)
{
    const auto key = [](int x, int y) {
        return static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    };
    const std::size_t mask = lineShapes_.size() - 1;
    std::size_t i = key(dx, dy) & mask;
    for (; lineShapes_[i].used; i = (i + 1) & mask)
        if (lineShapes_[i].dx == dx && lineShapes_[i].dy == dy)
            return lineShapes_[i].usable ? &lineShapes_[i] : nullptr;
    if (lineShapesUsed_ >= lineShapes_.size() / 2) {
        // Full enough: start again rather than keep every segment ever drawn.
        for (LineShape& shape : lineShapes_)
            shape = LineShape();
        lineShapesUsed_ = 0;
        i = key(dx, dy) & mask;
    }
    ++lineShapesUsed_;
    LineShape& shape = lineShapes_[i];
    shape.used = true;
    shape.dx = dx;
    shape.dy = dy;

    // Drawn once from a point with a margin around the segment; the painter's segments
    // between whole pixels come out the same wherever they start.
    const int margin = 2;
    const QPoint from(margin + std::max(0, -dx), margin + std::max(0, -dy));
    QImage canvas(std::abs(dx) + 2 * margin + 1, std::abs(dy) + 2 * margin + 1, image_.format());
    const QRgb empty = qRgb(0, 0, 0);
    const QRgb ink = qRgb(255, 0, 0);
    canvas.fill(empty);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(outlinePenOf(QColor(ink)));
        p.drawLine(from, from + QPoint(dx, dy));
    }
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb c = canvas.pixel(x, y) | 0xFF000000u;
            if (c == empty)
                continue;
            const bool edge = x == 0 || y == 0 || x == canvas.width() - 1 || y == canvas.height() - 1;
            if (edge || c != ink) {
                shape.pixels.clear();
                return nullptr; // not the plain segment expected: the painter draws this one
            }
            shape.pixels.push_back({x - from.x(), y - from.y()});
        }
    }
    shape.usable = true;
    return &shape;
}

bool PictureBox::stampLine(QPoint a, QPoint b)
{
    constexpr int kLongestStamp = 256;
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    if (std::abs(dx) > kLongestStamp || std::abs(dy) > kLongestStamp ||
        !inside(std::min(a.x(), b.x()) - 2, std::min(a.y(), b.y()) - 2, std::max(a.x(), b.x()) + 2,
                std::max(a.y(), b.y()) + 2))
        return false;
    const LineShape* shape = lineShape(dx, dy);
    if (!shape)
        return false;
    const Pixels pixels(image_);
    QRgb* const start = pixels.row(a.y()) + a.x();
    const QRgb color = rgbOf(foreColor);
    for (const QPoint& px : shape->pixels)
        start[px.y() * pixels.stride + px.x()] = color;
    return true;
}

PictureBox::CircleShape& PictureBox::circleShape(int radius)
{
    for (CircleShape& shape : circleShapes_)
        if (shape.radius == radius)
            return shape;
    CircleShape& shape = circleShapes_[nextCircleShape_];
    nextCircleShape_ = (nextCircleShape_ + 1) % circleShapes_.size();
    shape = CircleShape();
    shape.radius = radius;

    // Drawn in three colours on a canvas with a margin: the outline alone, then
    // outline and fill together, which shows where each is drawn last.
    const int margin = 2;
    const int side = 2 * (radius + margin) + 1;
    const QPoint centre(radius + margin, radius + margin);
    const QRgb empty = qRgb(0, 0, 0);
    const QRgb outline = qRgb(255, 0, 0);
    const QRgb fill = qRgb(0, 0, 255);
    auto draw = [&](bool withFill) {
        QImage canvas(side, side, image_.format());
        canvas.fill(empty);
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(outlinePenOf(QColor(outline)));
        p.setBrush(withFill ? QBrush(QColor(fill)) : QBrush(Qt::NoBrush));
        p.drawEllipse(centre, radius, radius);
        p.end();
        return canvas;
    };
    const QImage alone = draw(false);
    const QImage together = draw(true);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb a = alone.pixel(x, y) | 0xFF000000u;
            const QRgb t = together.pixel(x, y) | 0xFF000000u;
            if (a == empty && t == empty)
                continue;
            const bool edge = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            if (edge || (a != empty && a != outline) || (t != outline && t != fill))
                return shape; // not the plain circle expected: the painter draws this radius
            const CircleShape::Pixel px{x - centre.x(), y - centre.y(), a == outline};
            if (a == outline)
                shape.outlineAlone.push_back(px);
            if (t == outline)
                shape.outlineOverFill.push_back(px);
            else if (t == fill)
                shape.fillOverOutline.push_back(px);
        }
    }
    shape.usable = true;
    return shape;
}

bool PictureBox::stampCircle(QPoint centre, int radius, int outlineColor)
{
    constexpr int kLargestStamp = 64;
    if (radius < 1 || radius > kLargestStamp ||
        !inside(centre.x() - radius - 2, centre.y() - radius - 2, centre.x() + radius + 2, centre.y() + radius + 2))
        return false;
    CircleShape& shape = circleShape(radius);
    if (!shape.usable)
        return false;
    const QRgb outline = rgbOf(outlineColor);
    const QRgb inside = rgbOf(fillColor);
    const Pixels pixels(image_);
    QRgb* const middle = pixels.row(centre.y()) + centre.x();
    if (shape.stride != pixels.stride)
        shape.placeOn(pixels.stride);
    auto set = [middle](const std::vector<qsizetype>& offsets, QRgb color) {
        for (const qsizetype offset : offsets)
            middle[offset] = color;
    };
    if (fillStyle != FillSolid && fillStyle != FillDiagonalCross) {
        set(shape.outlineAloneAt, outline);
        return true;
    }
    set(shape.outlineOverFillAt, outline);
    if (fillStyle == FillSolid) {
        set(shape.fillOverOutlineAt, inside);
        return true;
    }
    auto at = [&](const CircleShape::Pixel& px) -> QRgb& { return pixels.row(centre.y() + px.dy)[centre.x() + px.dx]; };
    // A gap of the hatch shows what was there: the outline where it lies under the fill.
    for (const CircleShape::Pixel& px : shape.fillOverOutline) {
        if (hatchPixel(centre.x() + px.dx, centre.y() + px.dy))
            at(px) = inside;
        else if (px.outlineBeneath)
            at(px) = outline;
    }
    return true;
}

int PictureBox::floodFill(int px, int py, int borderColor)
{
    ensureImage();
    DrawOp op = recordedOp(DrawOp::FloodFill, 0, 0, 0, 0);
    op.x1 = static_cast<float>(px);
    op.y1 = static_cast<float>(py);
    op.color = borderColor;
    ops_.push_back(op);

    const int w = imageSize_.width();
    const int h = imageSize_.height();
    if (px < 0 || py < 0 || px >= w || py >= h)
        return 0;
    const auto pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (fillMarks_.size() != pixels || fillMark_ == 0xFF) {
        fillMarks_.assign(pixels, 0);
        fillMark_ = 0;
    }
    const std::uint8_t mark = ++fillMark_;
    const QRgb border = rgbOf(borderColor);
    const QRgb paint = rgbOf(fillColor);
    const Pixels picture(image_);
    auto marksOf = [&](int y) { return fillMarks_.data() + static_cast<std::ptrdiff_t>(y) * w; };
    auto isBorder = [border](const QRgb* row, int x) { return (row[x] | 0xFF000000u) == border; };

    // Span by span: each popped seed grows into its row's run, whose neighbours above
    // and below seed the next runs; the run a seed came from is all marked, so that
    // stretch of its row is not looked at again. A run is marked and painted as soon
    // as it is found: marked pixels are never looked at again, so the paint cannot
    // change which pixels the fill reaches. Runs are found whole, between border
    // pixels, so a run is either all marked or not at all: only its first pixel's
    // mark needs a look.
    int count = 0;
    fillSeeds_.clear();
    fillSeeds_.push_back({px, py, -1, 0, -1});
    while (!fillSeeds_.empty()) {
        const FillSeed s = fillSeeds_.back();
        fillSeeds_.pop_back();
        const int y = s.y;
        std::uint8_t* marks = marksOf(y);
        QRgb* row = picture.row(y);
        if (marks[s.x] == mark || isBorder(row, s.x))
            continue;
        int left = s.x;
        while (left > 0 && !isBorder(row, left - 1))
            --left;
        const int right = firstWhereBorder<true>(row, s.x + 1, w - 1, border) - 1;
        std::memset(marks + left, mark, static_cast<std::size_t>(right - left + 1));
        count += right - left + 1;
        if (fillStyle == FillSolid)
            std::fill(row + left, row + right + 1, paint);
        else if (fillStyle == FillDiagonalCross)
            hatchRow(row, y, left, right, paint);
        for (const int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const std::uint8_t* nextMarks = marksOf(ny);
            const QRgb* nextRow = picture.row(ny);
            // One seed at the start of each stretch of unmarked run pixels; a stretch
            // that starts marked belongs to a run already filled.
            auto scan = [&](int from, int to) {
                for (int x = firstWhereBorder<false>(nextRow, from, to, border); x <= to;
                     x = firstWhereBorder<false>(nextRow, x, to, border)) {
                    if (nextMarks[x] != mark)
                        fillSeeds_.push_back({x, ny, y, left, right});
                    x = firstWhereBorder<true>(nextRow, x + 1, to, border);
                }
            };
            if (ny == s.fromY) {
                scan(left, std::min(right, s.fromLeft - 1));
                scan(std::max(left, s.fromRight + 1), right);
            } else {
                scan(left, right);
            }
        }
    }
    changed();
    return count;
}

int PictureBox::pixel(double xTwips, double yTwips) const
{
    paintPendingBackground();
    const int x = pixelIndex(xTwips / kTwipsPerPixel);
    const int y = pixelIndex(yTwips / kTwipsPerPixel);
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return -1;
    return fromQColor(QColor(image_.pixel(x, y)));
}

bool PictureBox::event(QEvent* event)
{
    if (event->type() != QEvent::MouseMove || inMovement_)
        return QWidget::event(event);
    // A movement draws the picture anew; most of it comes out as it was.
    inMovement_ = true;
    const bool handled = QWidget::event(event);
    inMovement_ = false;
    if (std::exchange(changedInMovement_, false))
        askRepaintOfChanges();
    return handled;
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    paintPendingBackground();
    repaintAsked_ = false;
    QPainter p(this);
    p.fillRect(rect(), toQColor(backColor));
    p.drawImage(0, 0, image_);
    rememberShown(*event);
}

void PictureBox::rememberShown(const QPaintEvent& event)
{
    // Only a paint onto the window's own store is what the window shows; grab() and
    // render() paint elsewhere.
    QBackingStore* store = backingStore();
    if (!store || redirected(nullptr) != store->paintDevice())
        return;
    const QRect all = image_.rect();
    if (shown_.size() != image_.size() || shown_.format() != image_.format()) {
        const QRegion& painted = event.region();
        if (painted.rectCount() != 1 || !painted.boundingRect().contains(all)) {
            shown_ = QImage();
            return;
        }
        shown_ = QImage(image_.size(), image_.format());
    }
    for (const QRect& r : event.region()) {
        const QRect part = r & all;
        if (part.isEmpty())
            continue;
        const auto offset = static_cast<std::size_t>(part.left()) * sizeof(QRgb);
        const auto bytes = static_cast<std::size_t>(part.width()) * sizeof(QRgb);
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(shown_.scanLine(y) + offset, image_.constScanLine(y) + offset, bytes);
    }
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
