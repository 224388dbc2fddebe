#pragma once

#include "platform/scene/Node.h"

namespace zepta {

/// The shop's texts come from the site and can be of any length, so they give way where they would not fit.
inline void shrinkToWidth(Node& node, double width)
{
    if (node.width() > width)
        node.fitWidth(width);
}

} // namespace zepta
