#pragma once

#include <QImage>

namespace zepta {

class Renderer;

/// The photo in every shape of the registry, each above its name, one shape set to a row.
QImage contactSheet(Renderer& renderer, const QImage& photo);

} // namespace zepta
