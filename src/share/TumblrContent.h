#pragma once

#include "shell/AbstractContent.h"

namespace zepta {

/// The section of the product's Tumblr blog.
class TumblrContent : public AbstractContent {
public:
    using AbstractContent::AbstractContent;

    void layout() override { controller.onSectionLayout(); }
};

} // namespace zepta
