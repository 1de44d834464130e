/*
 * Checks the prompt, message and colour helpers and the placing of controls. The real prompt
 * blocks its caller, so its answer is queued on a timer beforehand and given from within the
 * dialog's own event loop. Elsewhere handlers stand in for the dialogs; these are global and are
 * removed again by the test that sets them.
 */
#include "forms/Controls.h"
#include "forms/Dialogs.h"

#include "support/SharedState.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// Answers the real prompt once it is open: types `answer` and presses OK, or cancels.
void answerPrompt(const QString& answer, bool cancel, QString* shownDefault, QString* shownPrompt,
                  QWidget** shownOver = nullptr)
{
    // Must be queued before inputBox is called. The pointers are copied, and what they point to
    // has to live until the timer has fired.
    QTimer::singleShot(0, [=] {
        QInputDialog* dialog = nullptr;
        // Hidden dialogs are passed over, so one left from an earlier prompt is not answered by
        // mistake.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QInputDialog*>(w); d && d->isVisible())
                dialog = d;
        // Ends the lambda only, not the test that queued it.
        ASSERT_NE(dialog, nullptr);
        *shownDefault = dialog->textValue();
        *shownPrompt = dialog->labelText();
        if (shownOver)
            *shownOver = dialog->parentWidget();
        dialog->setTextValue(answer);
        if (cancel)
            dialog->reject();
        else
            dialog->accept();
    });
}

} // namespace

TEST(Dialogs, PromptGivesTheTypedTextOrEmptyOnCancel)
{
    QWidget window;
    // The asking control is a child, to tell its window apart from the control itself as the
    // dialog's parent.
    auto* plan = new QLabel(&window);
    window.show();
    QString shownDefault, shownPrompt;
    QWidget* shownOver = nullptr;
    answerPrompt(QStringLiteral("95.6"), false, &shownDefault, &shownPrompt, &shownOver);
    EXPECT_EQ(inputBox(plan, QStringLiteral("Passenger 1C weight in lbs"), QStringLiteral("Pax Details"),
                       QStringLiteral("170")),
              QStringLiteral("95.6"));
    EXPECT_EQ(shownDefault, QStringLiteral("170"));
    EXPECT_EQ(shownPrompt, QStringLiteral("Passenger 1C weight in lbs"));
    EXPECT_EQ(shownOver, &window); // the window of the control that asks

    // The text typed equals the default, yet cancelling returns neither. The comparison does not
    // tell a null string from an empty one.
    answerPrompt(QStringLiteral("1000"), true, &shownDefault, &shownPrompt);
    EXPECT_EQ(inputBox(plan, QStringLiteral("Cargo weight in lbs"), QStringLiteral("Cargo details"),
                       QStringLiteral("1000")),
              QString());
}

TEST(Dialogs, TestsScriptThePromptAndTheMessages)
{
    const testsupport::SharedState shared;
    QStringList asked;
    // The answer is no valid number on purpose: inputBox passes text on as it is and leaves the
    // checking to its caller.
    setInputBoxHandler([&](const QString& prompt, const QString& title, const QString& def) {
        asked << prompt << title << def;
        return QStringLiteral("170abc");
    });
    EXPECT_EQ(inputBox(nullptr, QStringLiteral("Pilot weight in lbs"), QStringLiteral("Pax Details"),
                       QStringLiteral("170")),
              QStringLiteral("170abc"));
    EXPECT_EQ(asked, (QStringList{"Pilot weight in lbs", "Pax Details", "170"}));
    // The handler refers to locals of this test, so it must not stay installed after they are
    // gone.
    setInputBoxHandler({});

    QStringList told;
    setMessageHandler([&](const QString& title, const QString& text) { told << title << text; });
    showError(QStringLiteral("Stavell"), QStringLiteral("aircraft.cfg: Permission denied"));
    setMessageHandler({});
    EXPECT_EQ(told, (QStringList{"Stavell", "aircraft.cfg: Permission denied"}));
}

TEST(Controls, ColourNumbersHaveRedInTheLowByte)
{
    struct Case { int number; QColor color; };
    // The last number has three different bytes, so a swap shows: 56 is red, 34 green and 12 blue.
    const Case cases[] = {
        {kBlack, QColor(0, 0, 0)}, {kRed, QColor(255, 0, 0)}, {kGreen, QColor(0, 255, 0)},
        {kBlue, QColor(0, 0, 255)}, {kWhite, QColor(255, 255, 255)}, {0x123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toQColor(c.number), c.color) << c.number;
        EXPECT_EQ(fromQColor(c.color), c.number) << c.number;
    }
    QLabel label;
    setForeColor(&label, kRed);
    EXPECT_EQ(foreColor(&label), kRed);
    setForeColor(&label, kBlack);
    EXPECT_EQ(foreColor(&label), kBlack);
}

TEST(Controls, PlacedByTwipsFifteenToThePixel)
{
    QWidget parent;
    QLabel label(&parent);
    // Every value divides by 15 exactly: 360 / 15 = 24, 2520 / 15 = 168, 3735 / 15 = 249 and 255 /
    // 15 = 17.
    place(&label, 360, 2520, 3735, 255);
    EXPECT_EQ(label.geometry(), QRect(24, 168, 249, 17));
    // Just either side of a half pixel: 7 / 15 = 0.47 goes to 0 and 8 / 15 = 0.53 to 1; likewise
    // 22 gives 1 and 23 gives 2.
    place(&label, 7, 8, 22, 23); // nearest pixel
    EXPECT_EQ(label.geometry(), QRect(0, 1, 1, 2));
}
