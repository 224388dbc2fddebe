#pragma once

namespace zepta {

/// How a node is combined with what lies beneath it. `layer` is `normal` for a group whose children blend only with
/// each other.
enum class BlendMode { normal, layer, multiply, add, hardlight, invert, lighten };

} // namespace zepta
