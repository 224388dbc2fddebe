#pragma once

#include "shell/AbstractContent.h"

namespace zepta {

/// After a purchase: the snapshot of the product, with the share menu open under it.
class SharePurchaseContent : public AbstractContent {
public:
    using AbstractContent::AbstractContent;

    void layout() override;
    void displayExtraContent() override;
    void destroy() override;

    /// Makes room for a menu of this height, where the screen is too squat for both.
    void shrinkImage(double menuHeight);

private:
    Ref<Node> _snapshot;
};

} // namespace zepta
