#include "forms/Controls.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <limits>

namespace {

// The caption is the pieces in order, whatever the label showed before: the same
// text, another text of the same length, a longer or a shorter one.
TEST(SetCaption, ShowsThePiecesInOrder)
{
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"Total weight = 9 lb.", "Total weight = 9 lb."},
        {"Total weight = 8 lb.", "Total weight = 9 lb."},
        {"9 lb. Total weight = ", "Total weight = 9 lb."},
        {"", "Total weight = 9 lb."},
        {"Total weight = 19 lb.", "Total weight = 9 lb."},
        {"Total weight = ", "Total weight = 9 lb."},
    };
    for (const Case& c : cases) {
        QLabel label(QLatin1String(c.before));
        forms::setCaption(&label, {QLatin1String("Total weight = "), QLatin1String("9"), QLatin1String(" lb.")});
        EXPECT_EQ(label.text(), QLatin1String(c.after)) << c.before;
    }
    QLabel label(QStringLiteral("x"));
    forms::setCaption(&label, {});
    EXPECT_EQ(label.text(), QString());
}

// A caption holds the longest numbers a single gives whole; a label showing it already
// keeps its own string.
TEST(SetCaption, TakesACaptionHeldInPlace)
{
    const float widest = -std::numeric_limits<float>::max();
    forms::Caption caption;
    caption << QLatin1String("Passengers  ") << forms::WholeNumber(widest) << QLatin1String(" / ")
            << forms::WholeNumber(widest);
    const QString expected = QStringLiteral("Passengers  ") + forms::formatFixed(widest, 0) + QStringLiteral(" / ") +
                             forms::formatFixed(widest, 0);
    EXPECT_EQ(caption.text(), expected);

    QLabel label;
    forms::setCaption(&label, caption);
    EXPECT_EQ(label.text(), expected);
    const QChar* shown = label.text().constData();
    forms::setCaption(&label, caption);
    EXPECT_EQ(label.text().constData(), shown);
}

} // namespace
