/*
 * Checks the kilogram and pound converter, in which two edit boxes and two rounded labels follow
 * each other. A text set by code runs through the whole chain and comes back reformatted, while
 * text typed by key keeps its form and only the other texts follow. The expected values use 2.2 lb
 * to the kilogram, with one decimal in the boxes and none in the labels. The tests set the default
 * locale themselves, because the decimal sign in the boxes depends on it.
 */
#include "core/Converter.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

using namespace stavell;

namespace {

// The four texts are compared as one value, so a failure shows the converter's whole state.
struct Texts {
    QString kg, lb, labelKg, labelLb;
    bool operator==(const Texts&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Texts& t)
{
    return os << '"' << t.kg.toStdString() << "\" \"" << t.lb.toStdString() << "\" \"" << t.labelKg.toStdString()
              << "\" \"" << t.labelLb.toStdString() << '"';
}

Texts textsOf(const WeightConverter& c)
{
    return {c.Textkg->text(), c.TextLB->text(), c.Labelkg->text(), c.Labellb->text()};
}

// The default locale belongs to the whole process, so it is put back when the scope ends, even if
// a check leaves the test early. It goes back to the C locale, not to whichever was set before.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST(Converter, ChainOfChangesEndsAsTheWorkedExamplesSay)
{
    struct Case { const char* what; QLocale locale; bool pounds; const char* typed; Texts expected; };
    const QLocale stop(QLocale::English, QLocale::UnitedKingdom);
    const QLocale comma(QLocale::German, QLocale::Germany);
    // Each result is computed from the rounded text before it. For 1 lb, 1 / 2.2 = 0.45 is shown
    // as 0.5 kg, and 0.5 * 2.2 gives 1.1 lb, which replaces the typed 1. Labels round halves away
    // from zero: 0.5 becomes 1 and -2.5 becomes -3. Reading stops at the first character that does
    // not belong to a number, and a comma is such a character even where the locale writes one, so
    // 100,5 counts as 100.
    const Case cases[] = {
        {"100 kg", stop, false, "100", {"100.0", "220.0", "100", "220"}},
        {"1 lb", stop, true, "1", {"0.5", "1.1", "1", "1"}},
        {"letters", stop, false, "abc", {"0.0", "0.0", "0", "0"}},
        {"leading number", stop, true, "22.0lb", {"10.0", "22.0", "10", "22"}},
        {"comma separator", comma, false, "100,5", {"100,0", "220,0", "100", "220"}},
        {"negative", stop, false, "-2.5", {"-2.5", "-5.5", "-3", "-6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocaleScope scope(c.locale);
        // Built inside the locale scope, so that its texts are formatted with the case's decimal
        // sign.
        WeightConverter converter;
        (c.pounds ? converter.TextLB : converter.Textkg)->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(textsOf(converter), c.expected);
    }
}

TEST(Converter, ClicksSwitchTheEditedUnit)
{
    LocaleScope scope(QLocale::c());
    WeightConverter c;
    c.show();
    // The order is kg box, lb box, kg label, lb label.
    auto visible = [&] {
        return std::vector<bool>{c.Textkg->isVisible(), c.TextLB->isVisible(), c.Labelkg->isVisible(),
                                 c.Labellb->isVisible()};
    };
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true, true})); // both boxes cover their labels

    struct Case { const char* what; void (WeightConverter::*click)(); std::vector<bool> shown; };
    // A unit's box and its label do the same: that unit's box is shown and the other unit's label.
    // The window is kept from case to case and the units alternate, so each click has to make a
    // real switch.
    const Case cases[] = {
        {"Textkg", &WeightConverter::Textkg_Click, {true, false, false, true}},
        {"TextLB", &WeightConverter::TextLB_Click, {false, true, true, false}},
        {"Labelkg", &WeightConverter::Labelkg_Click, {true, false, false, true}},
        {"Labellb", &WeightConverter::Labellb_Click, {false, true, true, false}},
    };
    for (const Case& k : cases) {
        (c.*k.click)();
        EXPECT_EQ(visible(), k.shown) << k.what;
    }
}

TEST(Converter, LabelClicksRecomputeFromTheOtherUnit)
{
    LocaleScope scope(QLocale::c());
    WeightConverter c;
    c.Textkg->setText(QStringLiteral("50"));
    // A label that went stale while its unit was hidden is brought back in line.
    c.Labellb->setText(QStringLiteral("stale"));
    // Switching to pounds recomputes from the 50.0 in the kilogram box, so the label reads 110
    // again.
    c.Labellb_Click();
    EXPECT_EQ(textsOf(c), (Texts{"50.0", "110.0", "50", "110"}));

    c.Labelkg->setText(QStringLiteral("stale"));
    c.Labelkg_Click();
    EXPECT_EQ(textsOf(c), (Texts{"50.0", "110.0", "50", "110"}));
}

TEST(Converter, TypingKeyByKeyKeepsTheTypedTextAndConvertsIt)
{
    LocaleScope scope(QLocale::c());
    struct Case { const char* what; bool pounds; const char* typed; Texts expected; };
    // The typed box keeps 100 where the first test ends with 100.0. For 100 lb, 100 / 2.2 = 45.45
    // is shown as 45.5, and the label rounds that to 46.
    const Case cases[] = {
        {"100 kg", false, "100", {"100", "220.0", "100", "220"}},
        {"100 lb", true, "100", {"45.5", "100", "46", "100"}},
        {"2.5 kg", false, "2.5", {"2.5", "5.5", "3", "6"}},
        {"1 lb", true, "1", {"0.5", "1", "1", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeightConverter converter;
        converter.show();
        QLineEdit* box = c.pounds ? converter.TextLB : converter.Textkg;
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(converter.TextLB->isVisible(), c.pounds);
        QTest::keyClick(box, Qt::Key_End);
        // The box starts with a single character, so one Backspace leaves it empty.
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QString());
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(textsOf(converter), c.expected);
        // Had the converter rewritten the box while typing, the cursor could have moved and later
        // keys could have landed in the wrong place.
        EXPECT_EQ(box->cursorPosition(), box->text().size());

        // Texts then set by code run the whole chain again, the typed box included.
        WeightConverter reference;
        for (WeightConverter* w : {&converter, &reference}) {
            QLineEdit* set = c.pounds ? w->TextLB : w->Textkg;
            // QLineEdit reports no change when it is given the text it already holds. Clearing the
            // box first makes sure that the next line counts as a change.
            set->setText(QString());
            set->setText(QString::fromLatin1(c.typed));
        }
        EXPECT_EQ(textsOf(converter), textsOf(reference));
    }
}
