/*
 * Keeps the list of children in step with each child's `_parent`, a plain pointer that the
 * container sets on adding and clears on removal or its own destruction, since children may
 * outlive it.
 */
#include "platform/scene/Container.h"

namespace zepta {

Container::~Container()
{
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Container::addChild(Ref<Node> child)
{
    addChildAt(std::move(child), _children.size());
}

void Container::addChildAt(Ref<Node> child, std::size_t index)
{
    // The reference to a part may own the whole that it belongs to, which a container must not.
    child = child->shared_from_this();
    child->removeFromParent();
    child->_parent = this;
    // The index counts after the child has left its old place. Raising one of 3 children asks for
    // index 3, which is cut to 2, the new end.
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())), child);
    child->invalidate();
}

void Container::removeChild(Node& child)
{
    if (child._parent != this)
        return;
    child.invalidate();
    child._parent = nullptr;
    const auto place = std::ranges::find(_children, &child, &Ref<Node>::get);
    // Erasing could otherwise destroy the child while the vector is still being changed.
    const Ref<Node> keptUntilListIsWhole = *place;
    _children.erase(place);
}

void Container::removeChildren()
{
    while (!_children.empty())
        removeChild(*_children.front());
}

QRectF Container::localBounds() const
{
    QRectF all;
    for (const auto& child : _children)
        all |= child->bounds();
    return all;
}

} // namespace zepta
