#pragma once

// Where every plan-picture test draws: fresh shared state, an empty working folder of
// its own, clock second 7 for the automatic loads, messages dropped and every prompt
// cancelled. The folder is left, and the state reset, when the scene ends.

#include "support/ScriptedPrompts.h"
#include "support/SharedState.h"

#include "forms/Dialogs.h"
#include "forms/Random.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <vector>

namespace testsupport {

struct PictureScene {
    PictureScene()
    {
        QDir::setCurrent(folder.path());
        forms::setSecondsSource([] { return 7; });
        forms::setMessageHandler([](const QString&, const QString&) {});
        scriptPrompts(noAnswers, prompts);
    }
    ~PictureScene() { QDir::setCurrent(previousFolder); }
    PictureScene(const PictureScene&) = delete;
    PictureScene& operator=(const PictureScene&) = delete;

    const SharedState shared;
    QTemporaryDir folder;
    const QString previousFolder = QDir::currentPath();
    std::deque<QString> noAnswers;
    std::vector<Prompt> prompts;
};

} // namespace testsupport
