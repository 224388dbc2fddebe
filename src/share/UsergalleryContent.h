#pragma once

#include "platform/scene/TouchEvent.h"
#include "shell/AbstractContent.h"

namespace zepta {

/// The section of the online gallery's pictures.
class UsergalleryContent : public AbstractContent {
public:
    using AbstractContent::AbstractContent;

    void layout() override { controller.onSectionLayout(); }

    void shrinkImage(double /*menuHeight*/) {}
    void resetImage() {}
    void autoSwipe(SwipeDirection /*direction*/) {}
};

} // namespace zepta
