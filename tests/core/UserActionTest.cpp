#include "core/UserAction.h"

#include "forms/Dialogs.h"

#include "support/SharedState.h"

#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

using namespace stavell;

namespace {

// Records what is told, running an event loop as a real message box does until the
// events posted so far are handled.
class UserActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::setMessageHandler([this](const QString& title, const QString& text) {
            titles << title;
            told << text;
            QEventLoop loop;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            loop.exec();
        });
    }

    const testsupport::SharedState shared;
    QStringList titles;
    QStringList told;
};

const Problem kBad{QStringLiteral("B737-300.cfg"), 4, QStringLiteral("B737-300.cfg, line 4: \"x\" is no number")};
const Problem kDenied{QStringLiteral("aircraft.cfg"), 0, QStringLiteral("aircraft.cfg: Permission denied")};

TEST_F(UserActionTest, OneProblemIsToldOnceForEachUserAction)
{
    {
        // One action reading the same bad file three times, and another problem on the way.
        const UserAction action;
        report(kBad);
        {
            const UserAction inner; // a handler the action runs
            report(Problems{kBad, kDenied});
        }
        report(kBad);
        EXPECT_TRUE(told.isEmpty()) << "told before the action ended";
    }
    EXPECT_EQ(told, (QStringList{kBad.reason, kDenied.reason}));
    EXPECT_EQ(titles, (QStringList{"Stavell", "Stavell"}));

    // The next action that meets the same file is told again.
    {
        const UserAction action;
        report(kBad);
    }
    EXPECT_EQ(told.size(), 3);
}

TEST_F(UserActionTest, OutsideAnActionAProblemIsToldAtOnce)
{
    report(kDenied);
    EXPECT_EQ(told, QStringList{kDenied.reason});
}

TEST_F(UserActionTest, ActionStartedWhileAMessageIsShownIsAnActionOfItsOwn)
{
    // The user's next action may run inside the first message box's loop.
    bool nested = false;
    forms::setMessageHandler([&](const QString&, const QString& text) {
        told << text;
        if (!nested) {
            nested = true;
            const UserAction next;
            report(kBad);
            report(kDenied);
        }
    });
    {
        const UserAction action;
        report(kBad);
    }
    EXPECT_EQ(told, (QStringList{kBad.reason, kBad.reason, kDenied.reason}));
}

TEST_F(UserActionTest, AHandlerRunsAsOneAction)
{
    const auto handler = asUserAction([] {
        report(kBad);
        report(kBad);
    });
    handler();
    handler();
    EXPECT_EQ(told, (QStringList{kBad.reason, kBad.reason}));
}

} // namespace
