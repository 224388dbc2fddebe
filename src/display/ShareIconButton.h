#pragma once

#include "display/AbstractButton.h"

namespace zepta {

/// A square button with the icon of a network. Its owner sizes it.
class ShareIconButton : public AbstractButton {
public:
    /// "facebook", "twitter", "tumblr", "pinterest", "instagram", "email" or "share".
    explicit ShareIconButton(const QString& pId);
};

} // namespace zepta
