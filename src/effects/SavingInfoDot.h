/// The blue dot that drops onto the screen while a creation is being saved.
#pragma once

#include "display/Component.h"

#include <cstdint>

namespace zepta {

class Commander;
class QZTextMultiline;

class SavingInfoDot : public Component {
public:
    enum class Message : std::uint8_t { generating, saved };

    explicit SavingInfoDot(Commander& commander);

    void showText(Message message);
    /// Ends in ON_SAVING_INFO_DOT_OPEN.
    void open();
    /// Leaves time to read the text first. Ends in ON_SAVING_INFO_DOT_CLOSE.
    void close();
    /// Rises at once, and sends nothing.
    void withdraw();

private:
    void rise(Seconds delay, std::function<void()> onGone);

    Commander& _commander;
    Ref<QZTextMultiline> _text;
};

} // namespace zepta
