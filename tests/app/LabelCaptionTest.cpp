#include "ProgramFixture.h"

#include "core/AboutWindows.h"
#include "core/ConfigureWindow.h"
#include "core/Converter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace stavell::apptest {
namespace {

// The pixels a label's text reaches, in its parent's coordinates, as its own font,
// alignment and wrapping place it: the line boxes across, from the highest ink above
// the first baseline to the lowest below the last one.
QRect textInk(const QLabel& label)
{
    const QFontMetrics fm(label.font());
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect lines = fm.boundingRect(label.contentsRect(), flags, label.text());
    const double rows = double(lines.height() + fm.leading()) / fm.lineSpacing();
    const int count = std::max(1, static_cast<int>(std::lround(rows)));
    QString oneLine = label.text();
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QRect ink = fm.tightBoundingRect(oneLine);
    const int firstBaseline = lines.top() + fm.ascent();
    const int lastBaseline = firstBaseline + (count - 1) * fm.lineSpacing();
    const QRect inLabel(QPoint(lines.left(), firstBaseline + ink.top()),
                        QPoint(lines.right(), lastBaseline + ink.bottom()));
    return inLabel.translated(label.pos());
}

// Labels whose text a later sibling, drawn over them, covers in part.
QStringList cutLabels(QWidget& window)
{
    QStringList cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // The converter's labels lie under their text boxes by design.
        if (label->text().isEmpty() || qobject_cast<WeightConverter*>(label->parentWidget()))
            continue;
        const QRect ink = textInk(*label);
        const QObjectList& siblings = label->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            auto* over = qobject_cast<QWidget*>(siblings[i]);
            if (over && !over->isWindow() && over->isVisibleTo(&window) && over->geometry().intersects(ink))
                cut << label->objectName() + QStringLiteral(" \"") + label->text() + QStringLiteral("\" under ") +
                           over->objectName();
        }
    }
    return cut;
}

QStringList notFromTheTop(QWidget& window)
{
    QStringList names;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (!label->text().isEmpty() && (label->alignment() & Qt::AlignVertical_Mask) != Qt::AlignTop)
            names << label->objectName();
    return names;
}

using LabelCaptionTest = ProgramTest;

TEST_F(LabelCaptionTest, EveryCaptionIsDrawnFromItsTopAndNoControlCutsIt)
{
    for (const QString& key : typeKeys()) {
        SCOPED_TRACE(key.toStdString());
        choose(key);
        EXPECT_EQ(notFromTheTop(form1()), QStringList());
        EXPECT_EQ(cutLabels(form1()), QStringList());
        saveShot(form1(), QStringLiteral("main ") + key);

        LoadWindow& window = adjust(key);
        EXPECT_EQ(notFromTheTop(window), QStringList());
        EXPECT_EQ(cutLabels(window), QStringList());
        saveShot(window, key);
        close(window);
    }
}

TEST_F(LabelCaptionTest, SoInTheWindowsOfNoType)
{
    QWidget* windows[] = {&Form4(), &About()};
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(notFromTheTop(*window), QStringList());
        EXPECT_EQ(cutLabels(*window), QStringList());
    }
}

TEST_F(LabelCaptionTest, TheCheckFindsATextCutByAControlOverIt)
{
    // The fuel capacity line as a vertically centred caption meets the chart below it.
    LoadWindow& window = adjust(QStringLiteral("B737-300"));
    const Qt::Alignment was = window.lblmaxfuel->alignment();
    window.lblmaxfuel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QStringList cut = cutLabels(window);
    window.lblmaxfuel->setAlignment(was);
    close(window);
    ASSERT_EQ(cut.size(), 1);
    EXPECT_TRUE(cut[0].startsWith(QStringLiteral("lblmaxfuel \"Fuel capacity"))) << cut[0].toStdString();
    EXPECT_TRUE(cut[0].endsWith(QStringLiteral("under Picture4"))) << cut[0].toStdString();
}

} // namespace
} // namespace stavell::apptest
