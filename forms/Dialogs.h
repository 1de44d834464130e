#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace forms {

using InputBoxHandler =
    std::function<QString(const QString& prompt, const QString& title, const QString& defaultAnswer)>;
using MessageHandler = std::function<void(const QString& title, const QString& text)>;

// Modal prompt over the window of `owner`, the control that asks: the typed text, or
// the empty text when cancelled.
QString inputBox(QWidget* owner, const QString& prompt, const QString& title, const QString& defaultAnswer);

// Tests script the answers; an empty handler brings back the real dialog.
void setInputBoxHandler(InputBoxHandler handler);

// A problem the user must hear about (files that cannot be read or written), in a
// modal message box, which runs an event loop of its own.
void showError(const QString& title, const QString& text);
void setMessageHandler(MessageHandler handler);

} // namespace forms
