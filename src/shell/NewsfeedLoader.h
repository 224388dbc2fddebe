#pragma once

#include "display/Component.h"

namespace zepta {

class Commander;
class QZTextMultiline;

/// What the user sees while the newsfeed loads: the key visual over a line that takes turns with quotes about art.
class NewsfeedLoader : public Component {
public:
    /// The turns start at once and end with the object.
    explicit NewsfeedLoader(Commander& commander);

private:
    void onFlipTimer();
    void changeText();
    QString nextQuoteLine();

    Commander& _commander;
    Ref<QZTextMultiline> _quoteText;
    Handle _flipTimer;
    int _index = 0; ///< In the cycle of loading text, quote, quote.
    bool _initialized = false;
    std::vector<std::size_t> _randomArray; ///< The quotes still to show.
};

} // namespace zepta
