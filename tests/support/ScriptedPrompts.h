#pragma once

#include "forms/Dialogs.h"

#include <QString>
#include <QStringList>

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

// The prompts asked, as "prompt|title|default".
inline QStringList promptLines(const std::vector<Prompt>& prompts)
{
    QStringList lines;
    for (const Prompt& p : prompts)
        lines << p.prompt + QLatin1Char('|') + p.title + QLatin1Char('|') + p.defaultAnswer;
    return lines;
}

// The prompts' texts only.
inline QStringList promptTexts(const std::vector<Prompt>& prompts)
{
    QStringList texts;
    for (const Prompt& p : prompts)
        texts << p.prompt;
    return texts;
}

} // namespace testsupport
