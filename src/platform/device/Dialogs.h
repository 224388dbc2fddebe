/// Native modal dialogs. They return at once and answer later.
#pragma once

#include "platform/time/Handle.h"

#include <QStringList>

#include <functional>

namespace zepta {

struct Dialog {
    QString title;
    QString message;
    QStringList buttons; ///< Dismissing the dialog counts as the second button, or the only one.
};

class Dialogs {
public:
    using OnAnswer = std::function<void(const QString& button)>;

    virtual ~Dialogs() = default;

    /// Dropping the handle takes the dialog away unanswered.
    virtual Handle show(const Dialog& dialog, OnAnswer onAnswer) = 0;

    Handle ask(const QString& title, const QString& message, const QString& yes, const QString& no,
               std::function<void(bool yes)> onAnswer)
    {
        return show({title, message, {yes, no}},
                    [yes, onAnswer = std::move(onAnswer)](const QString& button) { onAnswer(button == yes); });
    }

    /// A message with one button, which stays until the user has seen it.
    void inform(const QString& title, const QString& message, const QString& button)
    {
        _messages += show({title, message, {button}}, [](const QString&) {});
    }

private:
    Handles _messages;
};

} // namespace zepta
