/*
 * Takes the EXIF payload out of a JPEG, has libexif parse it, and copies out the orientation and
 * the GPS angles. Each field's raw bytes are checked for format and size before they are converted
 * in the byte order that the data declares. A fault in one field leaves the others in place.
 */
#include "platform/media/Exif.h"

#include "platform/media/JpegSegments.h"

#include <libexif/exif-data.h>

#include <algorithm>
#include <memory>

namespace zepta {
namespace {

// The length is given because the view would otherwise end at the first of the two NULs.
constexpr QByteArrayView IDENTIFIER("Exif\0\0", 6);

/// The field's bytes, if it holds at least `count` values of the expected format.
const unsigned char* field(ExifContent* directory, int tag, ExifFormat format, size_t count)
{
    const ExifEntry* entry = exif_content_get_entry(directory, static_cast<ExifTag>(tag));
    // The exif_get calls take a bare pointer without a length, so this check bounds them: three
    // rationals need 24 bytes.
    const bool sound = entry && entry->format == format && entry->size >= count * exif_format_get_size(format);
    return sound ? entry->data : nullptr;
}

std::optional<Exif::Angle> readAngle(ExifContent* gps, int tag, ExifByteOrder order)
{
    Exif::Angle angle{};
    const unsigned char* bytes = field(gps, tag, EXIF_FORMAT_RATIONAL, angle.size());
    if (!bytes)
        return std::nullopt;
    for (double& part : angle) {
        const ExifRational value = exif_get_rational(bytes, order);
        if (value.denominator == 0)
            return std::nullopt;
        part = static_cast<double>(value.numerator) / value.denominator;
        bytes += exif_format_get_size(EXIF_FORMAT_RATIONAL);
    }
    return angle;
}

} // namespace

std::optional<Exif> readExif(const QByteArray& file)
{
    const QByteArrayView segment = findApp1Segment(file, IDENTIFIER);
    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> data(exif_data_new(), exif_data_unref);
    if (segment.isEmpty() || !data)
        return std::nullopt;

    // Left on, this option makes up the fields that a file lacks.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(segment.data()),
                        static_cast<unsigned>(segment.size()));
    // Loading returns no status, so data that could not be parsed shows as directories that are
    // all empty.
    if (std::ranges::all_of(data->ifd, [](const ExifContent* directory) { return directory->count == 0; }))
        return std::nullopt;

    Exif exif;
    const ExifByteOrder order = exif_data_get_byte_order(data.get());
    if (const unsigned char* bytes = field(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION, EXIF_FORMAT_SHORT, 1))
        exif.orientation = exif_get_short(bytes, order);
    // A directory with entries but no readable angle still sets `gps`, with both angles empty.
    if (ExifContent* gps = data->ifd[EXIF_IFD_GPS]; gps->count > 0)
        exif.gps = {readAngle(gps, EXIF_TAG_GPS_LONGITUDE, order), readAngle(gps, EXIF_TAG_GPS_LATITUDE, order)};
    return exif;
}

} // namespace zepta
