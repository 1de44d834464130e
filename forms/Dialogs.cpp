#include "Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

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

// Messages already shown while the current event is handled. The aircraft choice
// reads a type's files more than once in one go (the window's own load, then its
// re-load, at start-up twice over), and one bad file should be one message.
QSet<QString>& shownThisEvent()
{
    static QSet<QString> shown;
    return shown;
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
    const QString key = title + QLatin1Char('\n') + text;
    if (shownThisEvent().contains(key))
        return;
    if (messageHandler())
        messageHandler()(title, text);
    else
        QMessageBox::warning(QApplication::activeWindow(), title, text);
    // Remembered only after the dialog closes: its own event loop must not forget it
    // before the handler that raised it has finished.
    if (shownThisEvent().isEmpty())
        QTimer::singleShot(0, [] { shownThisEvent().clear(); });
    shownThisEvent().insert(key);
}

void setMessageHandler(MessageHandler handler)
{
    messageHandler() = std::move(handler);
}

} // namespace forms
