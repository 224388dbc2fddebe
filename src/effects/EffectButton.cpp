/*
 * Shows a shape's icon and switches it between two states, each of which sets touchability and
 * look together.
 */
#include "effects/EffectButton.h"

#include "display/Artwork.h"
#include "vo/EffectRegistry.h"

namespace zepta {
namespace {

constexpr double UNSELECTED_ALPHA = 0.6;

} // namespace

// The row is kept by reference, so it has to outlive the button. Its name in lower case has to be
// a frame label of the artwork.
EffectButton::EffectButton(const EffectRow& row, const ApplicationVO& appVO) : _effectArray(row)
{
    const Ref<Clip> asset = densityArtwork("effectButton", appVO);
    _icon = asset->part("dpi.asset");
    _icon->gotoFrame(row.name.toLower());
    addChild(asset);
    setChildrenTouchable(false);
}

int EffectButton::effectIndex() const
{
    return _effectArray.id;
}

void EffectButton::select()
{
    lock();
    setLook(1, 1);
}

void EffectButton::reset()
{
    unlock();
    setLook(UNSELECTED_ALPHA, 0);
}

void EffectButton::setLook(double alpha, double saturation)
{
    _icon->setAlpha(alpha);
    _icon->setColorMatrix({.saturation = saturation});
}

} // namespace zepta
