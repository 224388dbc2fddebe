#pragma once

#include "display/Component.h"

#include <QStringList>

namespace zepta {

class ApplicationVO;

/// A row of network icons that lead to the product's accounts.
class FollowButtons : public Component {
public:
    using Follow = std::function<void(const QString& network)>;

    /// The product's web page on "facebook", "tumblr", "pinterest", "twitter" or "instagram".
    static const QString& pageOn(const QString& network);

    /// A tap on an icon calls `follow`.
    FollowButtons(const QStringList& networks, double gap, const ApplicationVO& appVO, const Follow& follow);
};

} // namespace zepta
