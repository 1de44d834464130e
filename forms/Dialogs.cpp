#include "Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace forms {
namespace {

InputBoxHandler& inputHandler()
{
    static InputBoxHandler handler;
    return handler;
}

MessageHandler& messageHandler()
{
    static MessageHandler handler;
    return handler;
}

} // namespace

QString inputBox(QWidget* owner, const QString& prompt, const QString& title, const QString& defaultAnswer)
{
    if (inputHandler())
        return inputHandler()(prompt, title, defaultAnswer);
    bool ok = false;
    // Not the active window: the one that asks need not be active (no window manager,
    // or another of the program's windows has the focus).
    const QString answer = QInputDialog::getText(owner ? owner->window() : nullptr, title, prompt,
                                                 QLineEdit::Normal, defaultAnswer, &ok);
    return ok ? answer : QString();
}

void setInputBoxHandler(InputBoxHandler handler)
{
    inputHandler() = std::move(handler);
}

void showError(const QString& title, const QString& text)
{
    if (messageHandler())
        messageHandler()(title, text);
    else
        QMessageBox::warning(QApplication::activeWindow(), title, text);
}

void setMessageHandler(MessageHandler handler)
{
    messageHandler() = std::move(handler);
}

} // namespace forms
