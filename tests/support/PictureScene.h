#pragma once

// Where every plan-picture test draws: fresh shared state, an empty working folder of
// its own, clock second 7 for the automatic loads, messages dropped and every prompt
// cancelled. The folder is left, and the state reset, when the scene ends.

#include "support/ScriptedPrompts.h"
#include "support/SharedState.h"
#include "support/WorkingFolder.h"

#include "forms/Dialogs.h"
#include "forms/Random.h"


#include <deque>
#include <vector>

namespace testsupport {

struct PictureScene {
    PictureScene()
    {
        forms::setSecondsSource([] { return 7; });
        forms::setMessageHandler([](const QString&, const QString&) {});
        scriptPrompts(noAnswers, prompts);
    }
    PictureScene(const PictureScene&) = delete;
    PictureScene& operator=(const PictureScene&) = delete;

    const SharedState shared;
    const WorkingFolder folder;
    std::deque<QString> noAnswers;
    std::vector<Prompt> prompts;
};

} // namespace testsupport
