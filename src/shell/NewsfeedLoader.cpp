/*
 * Covers the section with the key visual and a line of text that a timer changes. After the first
 * tick, each one fades the old text out, and the end of that fade swaps the text and fades it in
 * again, so the change itself is not seen. The text runs through a cycle of three, with the quotes
 * drawn from a shuffled list of indices.
 */
#include "shell/NewsfeedLoader.h"

#include "display/Box.h"
#include "display/QZTextMultiline.h"
#include "platform/scene/Centring.h"
#include "services/ArrayUtils.h"
#include "shell/Commander.h"
#include "shell/KeyVisual.h"
#include "vo/ApplicationVO.h"

#include <numeric>

namespace zepta {

namespace {

constexpr Seconds flipPeriod = 3s;
constexpr Seconds fadeDuration = 2 * Config::DEFAULT_TWEEN_DURATION;
constexpr int cycleLength = 3;

} // namespace

NewsfeedLoader::NewsfeedLoader(Commander& commander) : _commander(commander)
{
    const ApplicationVO& appVO = commander.appVO();
    add<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, appVO.stageHeight - appVO.mainMenueHeight);
    const auto container = add<Component>();

    const auto visual = makeKeyVisual(commander);
    visual->part("dpi.bottom")->setVisible(false);
    visual->setY((appVO.stageHeight - visual->height()) / 2);
    container->addChild(visual);

    _quoteText = container->add<QZTextMultiline>(Config::TEXT_LOADING_NEWSFEED, appVO.fontSizeMiddle,
                                                 Config::APP_COLOR_GREY_DARK2, appVO.stageWidth - appVO.stageWidth / 3,
                                                 TextAlign::center, TextStyle::light);
    _quoteText->setPosition(half(appVO.stageWidth - _quoteText->width()),
                            visual->y() + visual->part("dpi.top")->height() * visual->scaleY() + 2 * appVO.yGap);

    _flipTimer = commander.scheduler().every(flipPeriod, [this] { onFlipTimer(); });
}

void NewsfeedLoader::onFlipTimer()
{
    // exchange returns the old value: false on the first tick, which sets the text with no
    // fade-out, and true from then on.
    if (std::exchange(_initialized, true))
        _quoteText->tweenTo(_commander.scheduler(), {.alpha = 0},
                            {.duration = fadeDuration, .ease = Ease::sineIn, .onComplete = [this] { changeText(); }});
    else
        changeText();
}

void NewsfeedLoader::changeText()
{
    _quoteText->setText(_index == 0 ? Config::TEXT_LOADING_NEWSFEED : nextQuoteLine());
    _index = (_index + 1) % cycleLength;
    _quoteText->tweenTo(_commander.scheduler(), {.alpha = 1}, {.duration = fadeDuration, .ease = Ease::sineOut});
}

QString NewsfeedLoader::nextQuoteLine()
{
    // Each quote comes up once before the list is shuffled anew, so the same one can follow itself
    // only where two rounds meet. At least one quote is needed, since front reads the first entry.
    if (_randomArray.empty()) {
        _randomArray.resize(Config::ZEPTA_QUOTES.size());
        std::iota(_randomArray.begin(), _randomArray.end(), 0);
        ArrayUtils::randomize(_randomArray, _commander.random());
    }
    const Config::Quote& row = Config::ZEPTA_QUOTES.at(_randomArray.front());
    _randomArray.erase(_randomArray.begin());
    return (row.quote + row.attribution).toUpper();
}

} // namespace zepta
