/*
 * Checks that makeLabel and makeRule turn twips into pixels at 15 to the pixel and set name,
 * parent, caption and colour on the widgets they return.
 */
#include "forms/Controls.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(LabelRule, LabelTakesNameCaptionAndTwipsGeometry)
{
    QWidget parent;
    QLabel* l = forms::makeLabel(&parent, QStringLiteral("Label2"), QStringLiteral("Longitudinal Balance"), 7200,
                                 3225, 2295, 255);
    EXPECT_EQ(l->parent(), &parent);
    EXPECT_EQ(l->objectName(), QStringLiteral("Label2"));
    EXPECT_EQ(l->text(), QStringLiteral("Longitudinal Balance"));
    // Each figure is divided by 15: 7200 gives 480, 3225 gives 215, 2295 gives 153 and 255 gives
    // 17.
    EXPECT_EQ(l->geometry(), QRect(480, 215, 153, 17));
}

TEST(LabelRule, RuleIsOneBlackPixelHighWhicheverEndComesFirst)
{
    QWidget parent;
    for (auto [x1, x2] : {std::pair{3960.0, 120.0}, std::pair{120.0, 3960.0}}) {
        QFrame* r = forms::makeRule(&parent, QStringLiteral("Line1"), x1, x2, 3465);
        EXPECT_EQ(r->objectName(), QStringLiteral("Line1"));
        // The smaller end sets the left edge, 120 / 15 = 8, and the distance sets the width, 3840
        // / 15 = 256.
        EXPECT_EQ(r->geometry(), QRect(8, 231, 256, 1));
        EXPECT_EQ(forms::fromQColor(r->palette().color(QPalette::Window)), forms::kBlack);
        EXPECT_TRUE(r->autoFillBackground());
    }
}

} // namespace
