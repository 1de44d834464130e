#pragma once

#include "forms/Dialogs.h"

#include <QString>

#include <vector>

namespace testsupport {

// One weight prompt as the window asked it.
struct Prompt {
    QString prompt;
    QString title;
    QString defaultAnswer;
};

// Answers the weight prompt from `answers`, one per prompt, as Cancel once it is empty,
// and records every prompt in `prompts`. Both must outlive the handler.
template <typename Queue>
void scriptPrompts(Queue& answers, std::vector<Prompt>& prompts)
{
    forms::setInputBoxHandler([&answers, &prompts](const QString& prompt, const QString& title, const QString& def) {
        prompts.push_back({prompt, title, def});
        if (answers.empty())
            return QString();
        QString a = answers.front();
        answers.pop_front();
        return a;
    });
}

} // namespace testsupport
