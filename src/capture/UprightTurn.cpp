/*
 * Picks a quarter turn or none from the orientation code, the stored size and the source, then
 * shifts the turned bitmap back to the container's origin. The photo's orientation must be set
 * before standUpright runs.
 */
#include "capture/UprightTurn.h"

#include "capture/Photo.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Container.h"

#include <map>

namespace zepta {
namespace {

constexpr double CLOCKWISE = 90;
constexpr double ANTICLOCKWISE = -90;

double uprightRotation(QSize stored, const QString& code, PhotoSource source)
{
    if (code == OrientationCode::ROTATED_LEFT)
        return CLOCKWISE;
    if (code == OrientationCode::ROTATED_RIGHT)
        return ANTICLOCKWISE;
    if (stored.width() <= stored.height())
        return 0;
    return code == OrientationCode::UPSIDE_DOWN && source == PhotoSource::camera ? ANTICLOCKWISE : CLOCKWISE;
}

} // namespace

QString OrientationCode::ofExifValue(std::optional<int> value)
{
    static const std::map<int, QString> names{
        {1, NORMAL}, {3, UPSIDE_DOWN}, {6, ROTATED_LEFT}, {8, ROTATED_RIGHT}, {9, UNKNOWN}};
    if (!value)
        return {};
    return names.contains(*value) ? names.at(*value) : QString::number(*value);
}

void standUpright(Photo& photo, QImage picture, PhotoSource source)
{
    // Read before the picture is moved into the bitmap.
    const QSize stored = picture.size();
    const double rotation = uprightRotation(stored, photo.orientation, source);
    photo.imageContainer = make<Container>();
    photo.image = photo.imageContainer->add<Bitmap>(std::move(picture));
    photo.image->setRotation(rotation);
    // A turn about the origin pushes the bitmap to the negative side: 4000 x 3000 turned by 90
    // spans x from -3000 to 0, and by -90 spans y from -4000 to 0.
    photo.image->setPosition(rotation > 0 ? stored.height() : 0, rotation < 0 ? stored.width() : 0);
}

} // namespace zepta
