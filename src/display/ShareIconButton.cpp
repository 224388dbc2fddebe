#include "display/ShareIconButton.h"

#include "platform/scene/Face.h"
#include "platform/scene/Shape.h"
#include "settings/Config.h"

#include <map>

namespace zepta {

namespace {

/// The outline of a network's glyph in the icon font, fitted into the middle of `plate`.
QPainterPath iconFor(const QString& id, const QRectF& plate)
{
    static const std::map<QString, char16_t> glyphs{
        {"facebook", 0xF09A},  {"twitter", 0xF099}, {"tumblr", 0xF173}, {"pinterest", 0xF231},
        {"instagram", 0xF16D}, {"email", 0xF0E0},   {"share", 0xF067},
    };
    const QPainterPath glyph = ScaledFace(Face::icons, plate.width()).outline(QChar(glyphs.at(id)));
    const QRectF bounds = glyph.boundingRect();
    const double scale = plate.width() / 2 / std::max(bounds.width(), bounds.height());
    return QTransform::fromTranslate(plate.center().x(), plate.center().y())
        .scale(scale, scale)
        .translate(-bounds.center().x(), -bounds.center().y())
        .map(glyph);
}

} // namespace

ShareIconButton::ShareIconButton(const QString& pId) : AbstractButton(pId)
{
    button = add<Clip>("iconPlate");
    // Above the plate and not in it, so that a deactivated button still shows which network it stands for.
    add<Shape>(iconFor(id, button->bounds()), Config::APP_COLOR_WHITE);
    setChildrenTouchable(false);
}

} // namespace zepta
