/*
 * Puts EXIF and XMP data into a small JPEG, reads it back, and checks that what is absent or
 * broken yields nothing instead of a guess. XMP comes from withXmp as well as from handmade
 * packets, which are laid out as other programs might write them. The last test spoils one file at
 * every offset and runs both readers over the result.
 */
#include "platform/media/Exif.h"
#include "platform/media/ImageCodec.h"
#include "platform/media/Xmp.h"
#include "support/ExifFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zepta {
namespace {

using Properties = std::vector<XmpProperty>;

QByteArray plainJpeg()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return encodeJpeg(image);
}

QByteArray jpegWithPacket(const QByteArray& description)
{
    // The length of 29 is given because it includes the closing zero byte, at which a plain C
    // string would end.
    return withApp1Segment(plainJpeg(), QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
                                            R"(<x:xmpmeta xmlns:x="adobe:ns:meta/" x:xmptk="any">)"
                                            R"(<r:RDF xmlns:r="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)" +
                                            description + "</r:RDF></x:xmpmeta>");
}

TEST(Exif, ReadsOrientationAndPositionAndInventsNothing)
{
    EXPECT_FALSE(readExif(plainJpeg()));
    EXPECT_FALSE(readExif(withExif(plainJpeg(), 3)).value().gps);

    const Exif exif = readExif(withExif(withXmp(plainJpeg(), {}), 8, true)).value();
    EXPECT_EQ(exif.orientation, 8);
    EXPECT_EQ(exif.gps.value().latitude, (Exif::Angle{52, 31, 12.5}));
    // Only the latitude was written, and a missing half stays empty instead of becoming zero.
    EXPECT_FALSE(exif.gps.value().longitude);
}

TEST(Xmp, IsInsertedAfterTheJfifSegmentAndReadBack)
{
    const Properties properties{{"latitude", QStringList{"52", "31"}}, {"effect_id", QString("<ö & o>")}};
    const QByteArray plain = plainJpeg();
    QByteArray file = withXmp(plain, properties);
    EXPECT_EQ(readXmp(file), properties);

    // Two bytes of start marker and 18 of the JFIF segment.
    constexpr qsizetype AFTER_JFIF = 20;
    EXPECT_EQ(file.mid(AFTER_JFIF, 2), "\xFF\xE1");
    // Taking out as many bytes as were added gives the old file back, so nothing else was changed.
    EXPECT_EQ(file.remove(AFTER_JFIF, file.size() - plain.size()), plain);
    EXPECT_TRUE(withXmp("no picture", properties).isEmpty());
}

TEST(Xmp, ListsTopLevelPropertiesOfOtherWritersAndNothingOfABrokenPacket)
{
    const Properties found = readXmp(jpegWithPacket(R"(<r:Description r:about="" xmlns:t="urn:t" t:a="1">)"
                                                    R"(<t:b><r:Description t:nested="2"/></t:b><t:c>3</t:c>)"
                                                    R"(</r:Description>)"));
    // The nested description leaves b a name without a value, and the property inside it is not
    // listed.
    EXPECT_EQ(found, (Properties{{"a", QString("1")}, {"b", QString()}, {"c", QString("3")}}));
    // The attribute comes before the fault and is dropped all the same.
    EXPECT_EQ(readXmp(jpegWithPacket(R"(<r:Description xmlns:t="urn:t" t:a="1"><t:b></r:Description>)")), Properties{});
}

TEST(Metadata, ReadersSurviveEveryDamagedByteAndEveryCut)
{
    const QByteArray file = withXmp(withExif(plainJpeg(), 6, true), {{"orientation", QString("x")}});
    for (qsizetype at = 0; at < file.size(); ++at) {
        // Three cases at each offset: the file cut there, the byte zeroed, and the byte turned
        // into 0xFF, with which markers begin.
        for (const QByteArray& damaged : {file.first(at), QByteArray(file).replace(at, 1, QByteArray(1, '\0')),
                                          QByteArray(file).replace(at, 1, "\xFF")}) {
            // The result does not matter, only that the call returns.
            readXmp(damaged);
            const Exif::Gps gps = readExif(damaged).value_or(Exif{}).gps.value_or(Exif::Gps{});
            // Damaged numbers, such as a zero denominator, must not come out as infinity or NaN.
            for (const double part : gps.latitude.value_or(Exif::Angle{}))
                EXPECT_TRUE(std::isfinite(part));
        }
    }
}

} // namespace
} // namespace zepta
