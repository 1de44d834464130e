#pragma once

#include "forms/Dialogs.h"
#include "forms/Random.h"
#include "model/Catalogue.h"
#include "model/LoadState.h"
#include "regional/LabelWindow.h"

#include "support/ScriptedPrompts.h"
#include "support/SharedState.h"
#include "support/WorkingFolder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <ostream>
#include <vector>

// Readable strings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace stavell::regional::test {

// A clean shared state in a temporary working folder, a scripted clock, scripted
// prompts and a scriptable generator.
class LabelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        forms::setSecondsSource([this] { return seconds; });
        testsupport::scriptPrompts(answers, prompts);
        forms::setMessageHandler([this](const QString&, const QString& text) { messages << text; });
    }

    // A window of its own for the test, prepared as the aircraft choice would.
    std::unique_ptr<LabelWindow> open(const LabelWindowType& type)
    {
        const QString key = type.typeKey();
        setTypeKeySource([key] { return key; });
        auto w = std::make_unique<LabelWindow>(type);
        w->Form_Load();
        return w;
    }

    // The generator returns these numbers in turn, then goes on with a fixed sequence
    // of its own, so retries always end.
    void scriptDraws(std::vector<float> draws)
    {
        auto queue = std::make_shared<std::deque<float>>(draws.begin(), draws.end());
        auto state = std::make_shared<std::uint32_t>(12345u);
        forms::setRndSource([queue, state] {
            if (!queue->empty()) {
                const float v = queue->front();
                queue->pop_front();
                return v;
            }
            *state = (*state * 1103515245u + 12345u) & 0xFFFFFFu;
            return static_cast<float>(*state) / 16777216.0f;
        });
    }

    static float& weight(int i) { return state().stations.stationWeight[static_cast<std::size_t>(i)]; }

    using Prompt = testsupport::Prompt;

    const testsupport::SharedState shared;
    const testsupport::WorkingFolder dir;
    int seconds = 30;
    std::deque<QString> answers;
    std::vector<Prompt> prompts;
    QStringList messages;
};

} // namespace stavell::regional::test
