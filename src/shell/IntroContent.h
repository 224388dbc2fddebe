#pragma once

#include "shell/AbstractContent.h"

namespace zepta {

/// A screen with the two logos, which moves on to home by itself.
class IntroContent : public AbstractContent {
public:
    using AbstractContent::AbstractContent;

    void layout() override;
};

} // namespace zepta
