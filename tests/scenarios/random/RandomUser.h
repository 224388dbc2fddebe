/// Drives the whole app with random input on the test clock. The seed decides everything, so a run can be replayed.
#pragma once

#include "scenarios/random/FickleDevice.h"
#include "scenarios/random/FickleSite.h"
#include "scenarios/random/Inspector.h"

namespace zepta {

class RandomUser {
public:
    RandomUser(std::uint64_t seed, Tally& tally);

    /// Throws a `Fault` as soon as something is wrong with the app.
    void run(int actions);

    /// Hears of each move before it is made, in one line: the time, what the user sees, the move.
    std::function<void(const QString&)> onMove;

private:
    void launch();
    Moves possibleMoves();
    void offerTouches(Moves& moves);
    void offerButtons(Node& node, Moves& moves);
    void offerTyping(Moves& moves);
    void touch(QPointF from, QPointF to, Seconds held = 0s);
    QPointF anywhere();
    void play(const Move& move);
    Seconds pause();

    /// Answers every question, waits for every reply, and has the app inspected.
    void comeToRest();
    void proveWayOn();
    Move stepTowardsHome();

    Dice _dice;
    double _haste;      ///< The share of moves that follow the last one within an animation.
    double _impatience; ///< How tempting the back key is while input is locked.
    double _trouble;    ///< The share of things that go wrong.
    TestApp _app;
    FickleSite _site;
    FickleDevice _device;
    Inspector _inspector;
};

} // namespace zepta
