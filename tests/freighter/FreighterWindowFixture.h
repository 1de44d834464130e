/*
 * Gives freighter tests a window that is already loaded, plus short ways to reach the shared state
 * and the mouse handlers. Prompts are answered from a list and messages are collected, so no
 * dialog waits for a user. Tests set weights through the state, call a handler, then look at the
 * state, the drawing operations or the collected lists.
 */
#pragma once

#include "freighter/FreighterWindow.h"

#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "forms/Dialogs.h"
#include "forms/PictureBox.h"
#include "forms/Random.h"

#include "support/ScriptedPrompts.h"
#include "support/SharedState.h"
#include "support/WorkingFolder.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace stavell::freighter::testing {

using testsupport::Prompt;

// A DC-10-30F window set up in an empty working folder, with scripted prompts.
class FreighterWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Reads key anew on each call, and has to be in place before Form_Load sets the window up.
        setTypeKeySource([this] { return key; });
        testsupport::scriptPrompts(answers, prompts);
        forms::setMessageHandler([this](const QString&, const QString& text) { messages << text; });
        window = std::make_unique<FreighterWindow>();
        window->Form_Load();
    }

    // Destroys the window while the prompt and message lists still exist. They are declared after
    // it, so the members' own order would destroy them first.
    void TearDown() override { window.reset(); }

    // A reference into the shared state: assigning to it loads a station without running any
    // check.
    static float& weight(int i) { return state().stations.stationWeight[static_cast<std::size_t>(i)]; }
    static const QString& warningOf(int i) { return state().stations.stationWarning[static_cast<std::size_t>(i)]; }
    static float paxWeight() { return state().status.paxWeight; }

    // Adds in float and in index order, because tests compare the sum exactly with paxWeight; a
    // double sum could differ in the last digits.
    static float typeWeightSum()
    {
        float sum = 0;
        for (int i = 0; i < 43; ++i)
            sum += weight(i);
        return sum;
    }

    void leftClick(float x, float y) { window->Picture1_MouseDown(1, 0, x, y); }
    void rightClick(float x, float y) { window->Picture1_MouseDown(2, 0, x, y); }
    void hover(float x, float y) { window->Picture1_MouseMove(0, 0, x, y); }

    // Refers to the picture's own list, which a redraw can change; the overload below returns a
    // copy.
    const std::vector<forms::DrawOp>& planOps() const { return window->Picture1->ops(); }

    std::vector<forms::DrawOp> planOps(forms::DrawOp::Kind kind) const
    {
        std::vector<forms::DrawOp> out;
        for (const auto& op : planOps())
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }

    // Declared first so that it is destroyed last, after the window and the folder.
    const testsupport::SharedState shared;
    const testsupport::WorkingFolder folder;
    QString key = QStringLiteral("DC-10-30F");
    std::unique_ptr<FreighterWindow> window;
    QStringList answers;
    std::vector<Prompt> prompts;
    QStringList messages;
};

} // namespace stavell::freighter::testing
