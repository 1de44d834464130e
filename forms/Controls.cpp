/*
 * Creates and updates controls whose geometry is given in twips and whose colours are packed into
 * one number. Positions and sizes go through twipsToPixels, colours through toQColor and back
 * through fromQColor. setCaption and setForeColor first compare with what the label holds, so
 * repeating a status refresh with the same values leaves the label alone.
 */
#include "Controls.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace forms {

int twipsToPixels(double twips)
{
    // Rounds to the nearest pixel, halves away from zero: 100 twips are 6.67 pixels and become 7.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

void place(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QColor toQColor(int color)
{
    // Red is the low byte, so 16711680 gives 0, 0, 255. Bits above the third byte are ignored.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int fromQColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                  double width, double height)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(label, left, top, width, height);
    return label;
}

QFrame* makeRule(QWidget* parent, const QString& name, double x1, double x2, double y)
{
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setFrameShape(QFrame::NoFrame);
    // The rule has no frame; it shows because its background is filled with the black Window
    // colour set below.
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, toQColor(kBlack));
    rule->setPalette(palette);
    // Both ends are rounded, not the length, so rules that share an end meet: 97 to 203 runs from
    // pixel 6 to 14, 8 wide, where the length alone would round to 7.
    const int left = twipsToPixels(std::min(x1, x2));
    rule->setGeometry(left, twipsToPixels(y), twipsToPixels(std::max(x1, x2)) - left, 1);
    return rule;
}

void setCaption(QLabel* label, std::initializer_list<QLatin1String> pieces)
{
    qsizetype total = 0;
    for (const QLatin1String& piece : pieces)
        total += piece.size();
    const QString now = label->text();
    // Equal length comes first: only then does a match of every piece mean that the whole text
    // matches.
    if (now.size() == total) {
        qsizetype at = 0;
        bool same = true;
        for (const QLatin1String& piece : pieces) {
            if (QStringView(now).mid(at, piece.size()) != piece) {
                same = false;
                break;
            }
            at += piece.size();
        }
        if (same)
            return;
    }
    QString text;
    text.reserve(total);
    for (const QLatin1String& piece : pieces)
        text.append(piece);
    label->setText(text);
}

void setCaption(QLabel* label, const Caption& caption)
{
    setCaption(label, {caption.view()});
}

void setForeColor(QLabel* label, int color)
{
    // A palette of its own costs a copy: only a new colour is worth one.
    const QPalette& now = label->palette();
    const QColor wanted = toQColor(color);
    // All three groups are checked because setColor below sets all three; one that differs is
    // enough to need the change.
    if (now.color(QPalette::Active, QPalette::WindowText) == wanted &&
        now.color(QPalette::Inactive, QPalette::WindowText) == wanted &&
        now.color(QPalette::Disabled, QPalette::WindowText) == wanted)
        return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, toQColor(color));
    label->setPalette(p);
}

int foreColor(const QLabel* label)
{
    return fromQColor(label->palette().color(QPalette::WindowText));
}

} // namespace forms
