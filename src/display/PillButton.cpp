/*
 * Lays out a bar of a left, a middle and a right piece with a label centred over it. The
 * constructor sets the height and a first width; a subclass may then change the width through
 * stretchTo or scaleTo. Both end in centreLabel, because the label is no child of the background
 * and does not follow it.
 */
#include "display/PillButton.h"

#include "display/QZText.h"
#include "platform/scene/Centring.h"
#include "platform/scene/Clip.h"
#include "vo/ApplicationVO.h"

namespace zepta {

PillButton::PillButton(const QString& pieces, const QString& text, QString pId, double height,
                       const ApplicationVO& appVO)
    : PillButton(pieces, text, std::move(pId), height, appVO,
                 {TextStyle::light, appVO.fontSizeMiddle, Config::APP_COLOR_WHITE})
{
}

PillButton::PillButton(const QString& pieces, const QString& text, QString pId, double height,
                       const ApplicationVO& appVO, const TextFormat& label)
    : Button(std::move(pId)), _background(add<Container>()),
      _label(add<QZText>(text, label.size, label.color, TextAlign::center, label.face)),
      _left(_background->add<Clip>(pieces + "Left")), _middle(_background->add<Clip>(pieces + "Middle")),
      _right(_background->add<Clip>(pieces + "Right"))
{
    // The pieces change under the finger, so a touch has to land on the button itself; and only on its bar.
    _background->setChildrenTouchable(false);
    _label->setTouchable(false);
    _label->setChildrenTouchable(false);

    _background->setHeight(height);
    // This is the width of the middle piece, not of the bar: a stage of 640 gives 640 - 64 - 4 =
    // 572, and the end pieces come on top.
    stretchMiddle(appVO.stageWidth - appVO.stageWidth / 10 - 4);
}

void PillButton::stretchTo(double width)
{
    // For a bar of 300 with ends of 20 each, the middle piece gets 260.
    stretchMiddle(width - _left->width() - _right->width());
}

void PillButton::scaleTo(double width)
{
    _background->setWidth(width);
    centreLabel();
}

void PillButton::centreLabel()
{
    constexpr double belowCentre = 2;
    _label->setPosition(half(_background->width() - _label->width()),
                        half(_background->height() - _label->height()) + belowCentre);
}

void PillButton::stretchMiddle(double width)
{
    _middle->setX(_left->width());
    _middle->setWidth(width);
    // The right piece starts where the middle one ends, so it has to move with each change of
    // width.
    _right->setX(_middle->x() + width);
    centreLabel();
}

void PillButton::showFrame(int frame)
{
    for (Clip* piece : {_left.get(), _middle.get(), _right.get()})
        piece->gotoFrame(frame);
}

} // namespace zepta
