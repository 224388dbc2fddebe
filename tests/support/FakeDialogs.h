/// Dialogs that stay open until the test presses a button.
#pragma once

#include "platform/device/Dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zepta {

class FakeDialogs : public Dialogs {
public:
    /// Every dialog so far, open or not.
    std::vector<Dialog> shown;

    /// The message of the dialog on top; empty when none is open.
    QString message() const
    {
        const auto open = top();
        return open ? open->dialog.message : QString();
    }

    /// The buttons of the dialog on top.
    QStringList buttons() const { return isOpen() ? top()->dialog.buttons : QStringList(); }

    bool isOpen() const { return top() != nullptr; }

    /// Presses a button of the dialog on top.
    void press(const QString& button)
    {
        const auto open = top();
        ASSERT_TRUE(open && open->dialog.buttons.contains(button)) << "no open dialog has " << qPrintable(button);
        std::exchange(open->onAnswer, {})(button);
    }

    Handle show(const Dialog& dialog, OnAnswer onAnswer) override
    {
        shown.push_back(dialog);
        auto open = std::make_shared<Open>(Open{dialog, std::move(onAnswer)});
        _stack.insert(_stack.begin(), open);
        return Handle(open);
    }

private:
    struct Open {
        Dialog dialog;
        OnAnswer onAnswer; ///< Empty once answered.
    };

    std::shared_ptr<Open> top() const
    {
        for (const auto& weak : _stack) {
            if (auto open = weak.lock(); open && open->onAnswer)
                return open;
        }
        return nullptr;
    }

    std::vector<std::weak_ptr<Open>> _stack;
};

} // namespace zepta
