/// The chance of a random run, and the moves that it chooses among.
#pragma once

#include "platform/time/Random.h"
#include "platform/time/Scheduler.h"

#include <QString>

#include <functional>
#include <vector>

namespace zepta {

/// Something that the user, a page or the device could do now.
struct Move {
    double weight;
    QString name;
    std::function<void()> play;
};

using Moves = std::vector<Move>;

class Dice : public Random {
public:
    using Random::Random;

    bool chance(double probability) { return next() < probability; }
    Seconds between(Seconds shortest, Seconds longest) { return shortest + next() * (longest - shortest); }

    template <class T>
    T oneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[below(choices.size())];
    }

    /// By weight, from a list that is not empty.
    const Move& choose(const Moves& moves)
    {
        double total = 0;
        for (const Move& move : moves)
            total += move.weight;
        double rest = next() * total;
        for (const Move& move : moves) {
            if ((rest -= move.weight) < 0)
                return move;
        }
        return moves.back();
    }
};

} // namespace zepta
