#pragma once

#include "display/Component.h"

#include <QStringList>

namespace zepta {

class ApplicationVO;
class ShopSizeItem;

/// A product's size tiles, centred on x 0, above the warning that asks the user to pick one.
class ShopSizes : public Component {
public:
    ShopSizes(const ApplicationVO& appVO, Scheduler& scheduler, const QStringList& sizes);

    const std::optional<QString>& selectedSize() const { return _selectedSize; }

    void warn();
    void unwarn();

private:
    void select(const QString& size);

    Scheduler& _scheduler;
    std::vector<Ref<ShopSizeItem>> _tiles;
    Ref<Node> _warning;
    std::optional<QString> _selectedSize;
};

} // namespace zepta
