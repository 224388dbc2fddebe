/*
 * Stacks items into a column and stretches the grey ground behind them, with a constant foot below
 * the last item.
 */
#include "share/SharePanel.h"

#include "display/Box.h"
#include "vo/ApplicationVO.h"

namespace zepta {

SharePanel::SharePanel(const ApplicationVO& appVO)
    : _ground(add<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, appVO.stageHeight)),
      _foot(2 * appVO.yGap + appVO.mainMenueHeight)
{
}

void SharePanel::append(double gap, const Ref<Node>& item)
{
    addChild(item);
    item->setY(_columnHeight + gap);
    _columnHeight = item->y() + item->height();
    // With a foot of 30, a first item 50 high at gap 10 ends at 60, so the ground becomes 90 high.
    _ground->setHeight(std::ceil(_columnHeight + _foot));
}

} // namespace zepta
