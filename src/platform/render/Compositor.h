#pragma once

#include <QImage>
#include <QTransform>

namespace zepta {

class Node;

/// Draws display trees into pictures: in bands, spread over the cores, inside one synchronous call.
///
/// The node is drawn in its own coordinates, mapped by `transform`. Its children, mask and colour settings count;
/// its own placement, visibility, alpha and blend mode do not.
struct RenderOptions {
    QRgb ground = 0x00000000; ///< what the node is drawn over, as 0xAARRGGBB
    QTransform transform;
    int threads = 0; ///< at most this many; 0 is one for each core
};

inline constexpr QRgb opaqueWhite = 0xFFFFFFFF;

/// Replaces every pixel of `target`, which is `Format_ARGB32_Premultiplied` or, over an opaque ground, `Format_RGB32`.
void render(const Node& node, QImage& target, const RenderOptions& options = {});

/// A new picture of the node; null if the size is empty or there is no memory for it. Where the result would be just
/// the pixels of one bitmap, they are shared instead of copied.
QImage rasterize(const Node& node, QSize size, const RenderOptions& options = {});

} // namespace zepta
