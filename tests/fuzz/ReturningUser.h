/// The whole app, on the device of a user who has values to lose, and with a sound site behind it.
#pragma once

#include "support/TestApp.h"

namespace zepta {

class ReturningUser : public TestApp {
public:
    static inline const QString PICTURE = "http://site.example/7.jpg";

    ReturningUser();

    /// Taps what has this id, if it is on screen, and waits for what follows.
    void tryTap(const QString& id);
    /// Waits for the fades and slides of one step, which is less than `settle` does.
    void pause() { wait(2s); }

    /// Every stored value is of its kind, and all but the `changeable` items are as they were.
    void expectValuesWhole(const QStringList& changeable);
    /// The screen can be drawn, and takes input.
    void expectUsable();

private:
    std::map<QString, QString> _before;
};

} // namespace zepta
