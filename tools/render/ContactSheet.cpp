/*
 * Scales the photo once to cell size, runs that reduced copy through each registered effect, and
 * places the results with their outlined names in a scene that is rasterized on white at the end.
 */
#include "ContactSheet.h"

#include "Renderer.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Face.h"
#include "platform/scene/Shape.h"

namespace zepta {
namespace {

constexpr int columns = 10;
constexpr QSize largestCell{360, 640};
constexpr int gap = 16;
constexpr int labelSize = 26;
constexpr int labelHeight = 40;

} // namespace

QImage contactSheet(Renderer& renderer, const QImage& photo)
{
    // A very narrow photo can scale to zero width: 1x2000 becomes 0x640, which is raised to 1x640.
    const QSize cell = photo.size().scaled(largestCell, Qt::KeepAspectRatio).expandedTo({1, 1});
    const QSize pitch(largestCell.width() + gap, cell.height() + labelHeight + gap);
    Bitmap reduced(photo);
    reduced.setSize(cell.width(), cell.height());
    const ScaledFace face(Face::futuraBold, labelSize);

    Container sheet;
    for (const EffectRow& row : effectRegistry()) {
        // The id, not the loop position, picks the cell: id 23 lands in column 3, row 2, so x is
        // 16 + 3 * 376 = 1144.
        const QPoint corner(gap + row.id % columns * pitch.width(), gap + row.id / columns * pitch.height());
        sheet.add<Bitmap>(renderer.render(findEffect(row.className), reduced))->setPosition(corner.x(), corner.y());
        sheet.add<Shape>(face.outline(row.name), QRgb{0x222222})
            ->setPosition(corner.x(), corner.y() + cell.height() + labelHeight - face.lineHeight);
    }
    // Relies on the last registry row having the highest id; a higher one earlier would fall below
    // the sheet's edge.
    const int rows = effectRegistry().back().id / columns + 1;
    return rasterize(sheet, {gap + columns * pitch.width(), gap + rows * pitch.height()}, {.ground = opaqueWhite});
}

} // namespace zepta
