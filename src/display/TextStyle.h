#pragma once

#include "platform/scene/Face.h"

namespace zepta {

/// The styles of the UI kit's texts; each stands for one embedded face.
struct TextStyle {
    static constexpr Face italic = Face::futuraItalic;
    static constexpr Face light = Face::futuraLight;
    static constexpr Face book = Face::futuraBook;
    static constexpr Face bold = Face::futuraBold;
    static constexpr Face briko = Face::briko;
};

} // namespace zepta
