#pragma once

#include "Controls.h"
#include "PictureBox.h"

#include <QWidget>

namespace forms {

// A shape control: a circle or a rounded rectangle drawn over its parent, filled by
// fill style and colour number, with a thin border. It never takes the mouse, so the
// controls beneath it get every click.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Circle, RoundedRectangle };

    explicit Shape(QWidget* parent = nullptr);

    void setKind(Kind kind);
    Kind kind() const { return kind_; }
    // FillSolid, FillTransparent or FillDiagonalCross.
    void setFillStyle(int style);
    int fillStyle() const { return fillStyle_; }
    void setFillColor(int color);
    int fillColor() const { return fillColor_; }
    void setBorderColor(int color);
    int borderColor() const { return borderColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_ = Circle;
    int fillStyle_ = FillTransparent;
    int fillColor_ = kBlack;
    int borderColor_ = kBlack;
};

} // namespace forms
