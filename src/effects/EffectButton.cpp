#include "effects/EffectButton.h"

#include "display/Artwork.h"
#include "vo/EffectRegistry.h"

namespace zepta {
namespace {

constexpr double UNSELECTED_ALPHA = 0.6;

} // namespace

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
    setSelected(true);
}

void EffectButton::reset()
{
    setSelected(false);
}

void EffectButton::setSelected(bool selected)
{
    setTouchable(!selected);
    _icon->setAlpha(selected ? 1 : UNSELECTED_ALPHA);
    _icon->setColorMatrix({.saturation = selected ? 1.0 : 0.0});
}

} // namespace zepta
