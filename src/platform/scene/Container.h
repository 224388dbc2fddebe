#pragma once

#include "platform/scene/Node.h"

namespace zepta {

/// A node that holds other nodes, the first at the bottom.
class Container : public Node {
public:
    Container() = default;
    ~Container() override;

    /// Puts `child` on top, taking it from wherever it was: adding a present child raises it.
    void addChild(Ref<Node> child);
    void addChildAt(Ref<Node> child, std::size_t index);

    /// Makes a node and puts it on top: `auto box = add<Box>(color, width, height, 1)`.
    template <class T, class... Arguments>
    Ref<T> add(Arguments&&... arguments)
    {
        auto child = make<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Does nothing for a node that is not a child.
    void removeChild(Node& child);
    void removeChildren();

    std::span<const Ref<Node>> children() const override { return _children; }
    QRectF localBounds() const override;

private:
    std::vector<Ref<Node>> _children;
};

} // namespace zepta
