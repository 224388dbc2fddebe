#pragma once

class QBrush;
class QPainterPath;

namespace zepta {

class Picture;

/// What a node draws itself on, in its own coordinates. The compositor implements it.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fill(const QPainterPath& path, const QBrush& brush) = 0;
    virtual void paste(const Picture& picture, bool smoothing) = 0;
};

} // namespace zepta
