/*
 * Counts frames in one timer and writes the count every second in another. `report` reads the
 * count and sets it back to zero in one step, so a report covers just the frames since the one
 * before.
 */
#include "display/FrameRatePanel.h"

#include "display/Box.h"
#include "display/QZTextMultiline.h"
#include "settings/Config.h"
#include "vo/MemoryVO.h"

namespace zepta {

FrameRatePanel::FrameRatePanel(Scheduler& scheduler, const System& system) : _system(system)
{
    constexpr double width = 120;
    constexpr double fontSize = 16;
    _text =
        make<QZTextMultiline>(QString(), fontSize, Config::APP_COLOR_WHITE, width, TextAlign::left, TextStyle::book);
    // The text must be filled before the box is made, since the box takes its height from it.
    report();
    add<Box>(Config::APP_COLOR_BLACK, width, _text->height(), 0.7);
    addChild(_text);
    setTouchable(false);
    setChildrenTouchable(false);

    _timers += scheduler.everyFrame([this] { ++_frames; });
    _timers += scheduler.every(1s, [this] { report(); });
}

void FrameRatePanel::report()
{
    _text->setText(QString("FPS %1 / %2\nMEM %3 MB")
                       .arg(std::exchange(_frames, 0))
                       .arg(Config::FRAME_RATE)
                       .arg(MemoryVO::of(_system.memory()).privateMemory));
}

} // namespace zepta
