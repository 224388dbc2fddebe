/// A piece of artwork with a text centred under it.
#pragma once

#include "display/Component.h"
#include "platform/scene/Centring.h"

namespace zepta {

class CaptionedArtwork : public Component {
public:
    /// The pair is centred in `area` once, as large as it is now.
    CaptionedArtwork(const Ref<Node>& artwork, const Ref<Node>& caption, QSizeF area)
    {
        constexpr double GAP = 20;
        addChild(artwork);
        addChild(caption);
        artwork->setX(half(caption->width() - artwork->width()));
        caption->setY(artwork->height() + GAP);
        setPosition(half(area.width() - caption->width()), half(area.height() - height()));
    }
};

} // namespace zepta
