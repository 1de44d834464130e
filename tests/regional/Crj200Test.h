#pragma once

#include "regional/Crj200.h"

#include "core/LoadWindows.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"

#include "forms/Dialogs.h"
#include "forms/PictureBox.h"
#include "forms/Random.h"

#include "support/ScriptedPrompts.h"
#include "support/SharedState.h"
#include "support/WorkingFolder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace crjtest {

using testsupport::Prompt;

// A clean state, a scratch working folder, scripted prompts, random numbers and
// clock; a CRJ-200ER window prepared as the aircraft choice prepares it.
class Crj200Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        stavell::setTypeKeySource([] { return QStringLiteral("CRJ-200ER"); });
        testsupport::scriptPrompts(answers, prompts);
        forms::setMessageHandler([this](const QString&, const QString& text) { messages << text; });
        forms::setSecondsSource([this] { return seconds; });
        // The core reaches the type's window through the catalogue, as in the program.
        stavell::registerLoadWindows(stavell::WindowKind::Crj200, [this](const stavell::AircraftType&) -> stavell::LoadWindow* { return window.get(); });
    }

    void TearDown() override { window.reset(); }

    stavell::regional::CRJ200& crj()
    {
        if (!window) {
            window = std::make_unique<stavell::regional::CRJ200>();
            window->Form_Load();
        }
        return *window;
    }

    // Random numbers handed out one per draw; once the script runs out, a sequence
    // that visits every hundredth of [0, 1), so seat picks always find a seat.
    void scriptRnd(std::deque<float> numbers)
    {
        draws = std::move(numbers);
        forms::setRndSource([this] {
            if (draws.empty()) {
                fallback = (fallback + 37) % 100;
                return (static_cast<float>(fallback) + 0.5f) / 100.0f;
            }
            const float r = draws.front();
            draws.pop_front();
            return r;
        });
    }

    // The draw that picks passenger seat k (0 = the first passenger seat) of 50.
    static float seatDraw(int k) { return (static_cast<float>(k) + 0.5f) / 50.0f; }

    static float& weight(int i) { return stavell::state().stations.stationWeight[static_cast<std::size_t>(i)]; }
    static float paxWeight() { return stavell::state().status.paxWeight; }

    static int count(const forms::PictureBox& p, forms::DrawOp::Kind kind)
    {
        int n = 0;
        for (const auto& op : p.ops())
            n += op.kind == kind;
        return n;
    }

    void leftClick(float x, float y) { crj().Picture2_MouseDown(1, 0, x, y); }
    void rightClick(float x, float y) { crj().Picture2_MouseDown(2, 0, x, y); }
    void hover(float x, float y) { crj().Picture2_MouseMove(0, 0, x, y); }

    const testsupport::SharedState shared;
    const testsupport::WorkingFolder dir;
    std::unique_ptr<stavell::regional::CRJ200> window;
    std::vector<Prompt> prompts;
    std::deque<QString> answers;
    std::deque<float> draws;
    int fallback = 0;
    QStringList messages;
    int seconds = 7;
};

inline constexpr int kHold = 52;

} // namespace crjtest
