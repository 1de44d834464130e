/*
 * Checks how the weight converter keeps two boxes and two labels in step, at 2.2 lb to the kg. A
 * text set by code runs a chain: the other unit is computed, shown with one decimal, and converted
 * back from that rounded text. Keys typed by the user convert once and leave the typed box alone
 * until the edit ends, when the chain's result appears. The tests read all four texts together,
 * and set the default locale before they build a converter, since the decimal sign follows it.
 */
#include "core/Converter.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace stavell;

namespace {

// The four texts compared as one value, so that a failed check shows the whole converter and not
// just the text that differs.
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

// Sets the default locale for one scope. The destructor goes back to the C locale and not to the
// one before, so scopes must not be nested.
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
    // For "1 lb", 1 / 2.2 = 0.4545 shows as 0.5, and 0.5 * 2.2 gives 1.1 back in the pound box.
    // Labels round to whole numbers with halves away from zero: -2.5 becomes -3 and -5.5 becomes
    // -6. Reading stops at the first character that does not fit a number with a point, so "100,5"
    // counts as 100 even where the results are written with a comma.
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
    auto visible = [&] {
        return std::vector<bool>{c.Textkg->isVisible(), c.TextLB->isVisible(), c.Labelkg->isVisible(),
                                 c.Labellb->isVisible()};
    };
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true, true})); // both boxes cover their labels

    struct Case { const char* what; void (WeightConverter::*click)(); std::vector<bool> shown; };
    // The cases share one converter, so each click starts from what the previous one left. A click
    // on a box or on its label ends the same way: that unit shows its box and the other its label.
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
    // The clicked unit is computed from the other one: 50 kg gives 110.0 lb, and below 110.0 lb
    // gives 50.0 kg, so neither direction drifts with these numbers.
    c.Labellb_Click();
    EXPECT_EQ(textsOf(c), (Texts{"50.0", "110.0", "50", "110"}));

    c.Labelkg->setText(QStringLiteral("stale"));
    c.Labelkg_Click();
    EXPECT_EQ(textsOf(c), (Texts{"50.0", "110.0", "50", "110"}));
}

namespace {

// The user's keys into the box of one unit, after clicking it to edit that unit.
void typeInto(WeightConverter& converter, bool pounds, const QString& typed)
{
    // End drops any selection and Backspace removes one character, so the box must hold no more
    // than one when this is called, as in the new converters used here. Real clicks and keys are
    // sent because setText() would count as a change by code.
    QLineEdit* box = pounds ? converter.TextLB : converter.Textkg;
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
}

} // namespace

TEST(Converter, TypingConvertsTheTypedValueOnceAndTheEditEndsAsTheChainDoes)
{
    const QLocale stop(QLocale::English, QLocale::UnitedKingdom);
    const QLocale comma(QLocale::German, QLocale::Germany);
    struct Case { const char* what; QLocale locale; bool pounds; const char* typed; Texts typing; Texts ended; };
    // While "100" lb is being typed, 100 / 2.2 = 45.4545 shows as 45.5 in the kg box and as 45 on
    // its label, both from the unrounded value. When the edit ends, the chain works from the
    // rounded 45.5: the pounds become 45.5 * 2.2 = 100.1 and the kg label becomes 46.
    const Case cases[] = {
        {"100 kg", stop, false, "100", {"100", "220.0", "100", "220"}, {"100.0", "220.0", "100", "220"}},
        {"100 lb", stop, true, "100", {"45.5", "100", "45", "100"}, {"45.5", "100.1", "46", "100"}},
        {"1 lb", stop, true, "1", {"0.5", "1", "0", "1"}, {"0.5", "1.1", "1", "1"}},
        {"2.5 kg", stop, false, "2.5", {"2.5", "5.5", "3", "6"}, {"2.5", "5.5", "3", "6"}},
        {"letters in kg", stop, false, "abc", {"abc", "0.0", "0", "0"}, {"0.0", "0.0", "0", "0"}},
        {"letters in lb", stop, true, "abc", {"0.0", "abc", "0", "0"}, {"0.0", "0.0", "0", "0"}},
        {"comma separator", comma, false, "100,5", {"100,5", "220,0", "100", "220"}, {"100,0", "220,0", "100", "220"}},
    };
    // The ways an edit ends: Enter, the focus moving to another control, the other
    // unit's label clicked.
    enum class End { Enter, FocusOut, OtherLabel };
    for (const End end : {End::Enter, End::FocusOut, End::OtherLabel}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", end " << static_cast<int>(end));
            LocaleScope scope(c.locale);
            QWidget window;
            auto* converter = new WeightConverter(&window);
            auto* elsewhere = new QLineEdit(&window);
            // Moved below the converter, so that a click meant for this box does not land on one
            // of the converter's controls.
            elsewhere->move(0, 200);
            window.show();
            window.activateWindow();
            // FocusOut relies on a real change of focus, which an inactive window does not
            // deliver.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

            QLineEdit* box = c.pounds ? converter->TextLB : converter->Textkg;
            typeInto(*converter, c.pounds, QString::fromLatin1(c.typed));
            EXPECT_EQ(textsOf(*converter), c.typing);
            // A box rewritten during typing could leave the cursor elsewhere, and the next key
            // would then go into the middle of the number.
            EXPECT_EQ(box->cursorPosition(), box->text().size());

            if (end == End::Enter)
                QTest::keyClick(box, Qt::Key_Return);
            else if (end == End::FocusOut)
                QTest::mouseClick(elsewhere, Qt::LeftButton);
            else
                QTest::mouseClick(c.pounds ? converter->Labelkg : converter->Labellb, Qt::LeftButton);
            EXPECT_EQ(box->isVisible(), end != End::OtherLabel);

            // The same texts as the chain gives a text set by code; the label's click
            // then recomputes its unit from the other, as it always does.
            WeightConverter reference;
            (c.pounds ? reference.TextLB : reference.Textkg)->setText(QString::fromLatin1(c.typed));
            // With OtherLabel the click adds one more conversion after the chain, so the expected
            // texts come from a second converter taken through the same two steps and not from the
            // table.
            if (end == End::OtherLabel)
                (reference.*(c.pounds ? &WeightConverter::Labelkg_Click : &WeightConverter::Labellb_Click))();
            else
                EXPECT_EQ(textsOf(*converter), c.ended);
            EXPECT_EQ(textsOf(*converter), textsOf(reference));
        }
    }
}

TEST(Converter, AnEditEndsOnceAndLeavesLaterTextsToTheChain)
{
    LocaleScope scope(QLocale::c());
    WeightConverter converter;
    converter.show();
    typeInto(converter, true, QStringLiteral("1"));
    QTest::keyClick(converter.TextLB, Qt::Key_Return);
    const Texts ended{"0.5", "1.1", "1", "1"};
    EXPECT_EQ(textsOf(converter), ended);
    // Enter again, with nothing typed since, changes nothing.
    QTest::keyClick(converter.TextLB, Qt::Key_Return);
    EXPECT_EQ(textsOf(converter), ended);

    // A text set by code after the edit runs the whole chain.
    converter.TextLB->setText(QStringLiteral("100"));
    // The chain turns 100 into 45.5 kg and back into 100.1. A converter that still took the box
    // for one being typed in would have left "100" there.
    EXPECT_EQ(converter.TextLB->text(), QStringLiteral("100.1"));
}
