#pragma once

#include "Controls.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace forms {

enum FillStyle : int { FillSolid = 0, FillTransparent = 1, FillDiagonalCross = 7 };
enum class ScaleMode { Twips, Pixels };

// One drawing call as the program made it. Coordinates and radius are twips whatever
// the scale mode at the time, except FloodFill's seed, which is the pixel it was given.
struct DrawOp {
    enum Kind { Clear, Line, Box, Circle, Print, FloodFill };
    Kind kind = Clear;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Line/Box: corners; Circle/Print/FloodFill: x1, y1
    float radius = 0;
    int color = 0;      // outline (fore colour, or the circle's own colour); FloodFill: border
    int fillColor = 0;
    int fillStyle = FillTransparent;
    QString text;       // Print, with the font it was printed in
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
};

// A picture box that keeps what is drawn on it until it is cleared, also while its
// window is hidden. Coordinates are twips (origin top-left, y down) unless the scale
// mode is switched to pixels. The drawing state (colours, fill style, current point,
// font) persists between calls, as the windows' drawing code relies on it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Design geometry in twips; Width() and Height() give back these exact values.
    // The picture itself is whole pixels, enough of them to cover that size.
    void setTwipsGeometry(double left, double top, double width, double height);
    // Without a twips geometry (placed in pixels), the pixel size in twips.
    double Width() const { return widthTwips_ > 0 ? widthTwips_ : width() * double(kTwipsPerPixel); }
    double Height() const { return heightTwips_ > 0 ? heightTwips_ : height() * double(kTwipsPerPixel); }

    // Inner size in the current scale mode: whole pixels, or 15 twips to each of them,
    // so the twips size divided by the pixel size is exactly 15.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Coordinates, the current point, text sizes and mouse positions all follow it.
    void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    ScaleMode scaleMode() const { return scaleMode_; }

    // A picture drawn at its own size from the top-left corner; clearing keeps it.
    void setBackgroundPicture(const QImage& picture);
    // The same with a picture made only when the box's pixels are first wanted: a
    // window built hidden does not render its drawing until it is shown or read.
    void setBackgroundPicture(std::function<QImage()> make);
    // Loads an image file as the box's picture (empty picture when the file is
    // missing or unreadable); the file name's letter case is ignored, as on the
    // simulator's file system. Returns whether it loaded.
    bool loadPicture(const QString& path);
    // The same for a box whose window may stay hidden: the file is read at once, its
    // picture decoded when the box's pixels are first wanted.
    void loadPictureWhenWanted(const QString& path);
    void setPicture(const QImage& picture);
    void setPicture(std::function<QImage()> make) { setBackgroundPicture(std::move(make)); }

    int foreColor = kBlack;
    int backColor = kWhite;
    int fillColor = kBlack;
    int fillStyle = FillTransparent;
    float currentX = 0;
    float currentY = 0;

    void setFontSize(double points);
    double fontSize() const { return font_.pointSizeF(); }
    void setFontBold(bool bold);
    bool fontBold() const { return font_.bold(); }
    void setFontItalic(bool italic);
    bool fontItalic() const { return font_.italic(); }

    // Drawing is aliased: a point in the unit square of a pixel sets that pixel, lines
    // are closed 8-connected runs including both ends, so outlines hold a flood fill.

    // Clears to the back colour and the background picture; current point to 0, 0.
    void cls();
    // Absolute segment; the current point becomes (x2, y2).
    void line(float x1, float y1, float x2, float y2);
    // Continued segment from the current point.
    void lineTo(float x2, float y2);
    // Box with top-left (x, y) and size (w, h): outline in the fore colour, inside by
    // fill style and colour. The current point becomes the far corner.
    void box(float x, float y, float w, float h);
    // Box by two absolute corners.
    void boxCorners(float x1, float y1, float x2, float y2);
    // Circle outlined in the fore colour, or in `outlineColor`; filled by fill style.
    // The current point becomes the centre.
    void circle(float x, float y, float radius);
    void circle(float x, float y, float radius, int outlineColor);
    // Text with its top-left corner at the current point, in the fore colour on a
    // transparent background. Afterwards the current point is at the start of the
    // next line (x 0, y one text height further down).
    void print(const QString& text);
    // Size of the text in the current font and scale mode (whole pixels).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Fills the area around pixel (px, py) that does not have `borderColor`,
    // 4-connected, with the current fill style and colour (nothing for transparent).
    // Pixel coordinates, as on a device context. A seed outside the picture or on the
    // border does nothing. The area is found before it is painted, so a pattern that
    // leaves gaps cannot make it run on. Returns the number of pixels in the area.
    int floodFill(int px, int py, int borderColor);

    // What is on the picture now (one pixel per 15 twips).
    const QImage& image() const;
    int pixel(double xTwips, double yTwips) const; // colour number at a point
    // The drawing calls since the last cls().
    const std::vector<DrawOp>& ops() const { return ops_; }

signals:
    // Button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; position in the
    // current scale mode.
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double toPixels(double v) const;
    double toTwips(double v) const;
    double fromPixels(double v) const;
    QPoint pixelAt(double x, double y) const;
    // The picture at the widget's size with any pending background painted, before
    // every drawing call; the check is inline, the work is not.
    void ensureImage()
    {
        if (pendingBackground_ || imageSize_.width() != std::max(1, width()) ||
            imageSize_.height() != std::max(1, height()))
            remakeImage();
    }
    void remakeImage();
    // Paints a background picture that is still to be made; logically const.
    void paintPendingBackground() const;
    void paintBackground(QImage* target) const;
    DrawOp recordedOp(DrawOp::Kind kind, double x1, double y1, double x2, double y2) const;

    // One painter stays open on the picture from the first drawing call until the
    // picture is handed out or replaced, so a redraw's hundreds of calls share it.
    QPainter& painter();
    void endPainting() const;
    // One repaint of the widget is asked for per burst of drawing; paintEvent ends it.
    // While a pointer movement is handled the request waits for the end of the
    // movement, and then covers only the pixels that differ from what is shown.
    void changed();
    void askRepaintOfChanges();
    // Keeps a copy of what the window shows of the picture, from what was painted.
    void rememberShown(const QPaintEvent& event);
    void fontChanged();
    const QFontMetrics& metrics() const;
    // Pens and brushes by colour, as the drawing calls want them, made once.
    const QPen& outlinePen(int color);
    const QPen& textPen(int color);
    const QBrush& interiorBrush(); // by fill style and colour
    // Pixels written straight into the picture, where that gives what the painter gives.
    bool inside(int left, int top, int right, int bottom) const;
    // A circle of whole pixels inside the picture, set pixel by pixel as the painter
    // sets them; false when the painter must draw it.
    bool stampCircle(QPoint centre, int radius, int outlineColor);

    // The pixels the painter sets for a circle of one radius, relative to its centre:
    // learnt once by letting it draw one, as it would anywhere else.
    struct CircleShape {
        struct Pixel {
            int dx;
            int dy;
            bool outlineBeneath; // the outline is drawn here too
        };
        int radius = -1;
        bool usable = false;
        std::vector<Pixel> outlineAlone;    // the outline, when there is no fill
        std::vector<Pixel> outlineOverFill; // with a fill: the outline drawn last
        std::vector<Pixel> fillOverOutline; // with a fill: the fill drawn last
        // The same as offsets from the centre in a picture with rows this many pixels apart.
        qsizetype stride = 0;
        std::vector<qsizetype> outlineAloneAt;
        std::vector<qsizetype> outlineOverFillAt;
        std::vector<qsizetype> fillOverOutlineAt;
        void placeOn(qsizetype rowStride);
    };
    CircleShape& circleShape(int radius);

    // The same for a slanted segment between whole pixels, by its extent, learnt once.
    struct LineShape {
        bool used = false;
        bool usable = false;
        int dx = 0;
        int dy = 0;
        std::vector<QPoint> pixels; // from the segment's start
    };
    const LineShape* lineShape(int dx, int dy);
    // A segment inside the picture set pixel by pixel; false when the painter must draw it.
    bool stampLine(QPoint a, QPoint b);
    std::array<LineShape, 256> lineShapes_;
    std::size_t lineShapesUsed_ = 0;

    QImage image_;
    QSize imageSize_; // image_.size(), kept for the check before every drawing call
    QImage background_;
    QFont font_;
    double widthTwips_ = 0;
    double heightTwips_ = 0;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    std::vector<DrawOp> ops_;
    mutable std::function<QImage()> pendingBackground_;

    // The file loadPicture last decoded, its bytes and its picture.
    struct LoadedPicture {
        QString file;
        QByteArray bytes;
        QImage picture;
    };
    LoadedPicture loaded_;

    // Declared after image_, so it ends before the picture goes.
    mutable QPainter painter_;
    mutable bool fontOnPainter_ = false;
    bool repaintAsked_ = false;
    QRegion wholeWidget_;
    bool inMovement_ = false;
    bool changedInMovement_ = false;
    // The picture as last painted onto the window; null until a paint covered it all.
    QImage shown_;
    // The last few fonts, each with its metrics once asked for; font_ is one of them.
    struct FontKept {
        QFont font;
        std::optional<QFontMetrics> metrics;
    };
    mutable std::array<FontKept, 4> fonts_;
    std::size_t fontSlot_ = 0;
    std::size_t nextFontSlot_ = 0;
    // The last few single-line texts as laid out in their font, for drawing and widths.
    struct LaidOutText {
        QString text;
        QFont font;
        QStaticText layout;
        int width = 0;
    };
    const LaidOutText& laidOut(const QString& text) const;
    void forgetFonts();
    mutable std::array<LaidOutText, 8> texts_;
    mutable std::size_t nextText_ = 0;

    template <typename Tool>
    struct ByColour {
        std::array<std::pair<int, Tool>, 4> tools{};
        std::size_t used = 0;
        std::size_t next = 0;
    };
    ByColour<QPen> outlinePens_;
    ByColour<QPen> textPens_;
    ByColour<QBrush> solidBrushes_;
    ByColour<QBrush> hatchBrushes_;

    // Flood fill scratch: a pixel belongs to the current fill when its mark is
    // fillMark_; marks from earlier fills are stale, so nothing needs clearing.
    std::vector<std::uint8_t> fillMarks_;
    std::uint8_t fillMark_ = 0;
    struct FillSeed {
        int x;
        int y;
        int fromY; // the row of the run that found it, and that run's ends
        int fromLeft;
        int fromRight;
    };
    std::vector<FillSeed> fillSeeds_;

    std::array<CircleShape, 4> circleShapes_;
    std::size_t nextCircleShape_ = 0;
};

} // namespace forms
