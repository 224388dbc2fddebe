/*
 * Makes picture files, sound and damaged, and checks what the decoder gives for them: pixels,
 * size, error text and flags. Many inputs start as one picture of two flat halves, which is
 * written by Qt, by the codec itself or by libjpeg directly, and then altered in its bytes where a
 * case needs it. Several limits are tested from both sides, with the exact value accepted and the
 * next one refused. The tests on memory run the decode inside peakRise, which reads the process's
 * own peaks from Linux, so earlier work in the same process can influence them.
 */
#include "platform/media/ImageCodec.h"

#include "support/ExifFixture.h"
#include "support/ForgedJpeg.h"
#include "support/ProcessStatus.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <jpeglib.h>

namespace zepta {
namespace {

// The two differ by 160 in red and in blue, far more than the tolerance of 4 in expectTwoHalves,
// so swapped halves or swapped channels are noticed.
constexpr QRgb LEFT = 0xFFC82828;
constexpr QRgb RIGHT = 0xFF2850C8;

QImage twoHalves(QSize size = {64, 32})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(RIGHT);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), QColor(LEFT));
    return image;
}

QByteArray fileOf(const QImage& image, const QByteArray& format, bool progressive = false)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << format.data();
    return buffer.data();
}

/// For files that neither the codec's writer nor Qt's make: libjpeg's settings are changed by `adjust`.
QByteArray libjpegFile(const QImage& image, const std::function<void(jpeg_compress_struct&)>& adjust)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct codec{};
    jpeg_error_mgr errors{};
    // The standard handler ends the process on a fatal error, so settings that libjpeg rejects
    // stop the whole test run.
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // libjpeg allocates this buffer with malloc and may move it as it grows; data and size are
    // final after jpeg_finish_compress, and freeing the buffer falls to the caller.
    jpeg_mem_dest(&codec, &data, &size);
    codec.image_width = rgb.width();
    codec.image_height = rgb.height();
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&codec);
    // After the defaults, which would overwrite the changes, and before the start, which fixes
    // them.
    adjust(codec);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        auto* row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(codec.next_scanline)));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::free(data);
    return file;
}

/// The file with other dimensions in its frame header, and the same data.
QByteArray claiming(QByteArray jpeg, QSize size)
{
    for (const char* frame : {"\xFF\xC0", "\xFF\xC2"}) {
        if (const qsizetype at = jpeg.indexOf(frame); at >= 0) {
            const char dimensions[] = {static_cast<char>(size.height() >> 8), static_cast<char>(size.height()),
                                       static_cast<char>(size.width() >> 8), static_cast<char>(size.width())};
            // Height and width follow the marker, a length of two bytes and one byte of precision,
            // hence the 5. Each takes two bytes, the high one first: 10,000 is 27 10 in
            // hexadecimal.
            return jpeg.replace(at + 5, 4, dimensions, 4);
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

struct MemoryPeaks {
    qint64 residentMb = 0;
    /// Memory taken, whether or not it was touched. It cannot be reset, so a rise shows only past the highest yet.
    qint64 addressSpaceMb = 0;

    MemoryPeaks operator-(const MemoryPeaks& other) const
    {
        return {residentMb - other.residentMb, addressSpaceMb - other.addressSpaceMb};
    }
};

MemoryPeaks memoryPeaks()
{
    // The kernel counts in kilobytes; the division rounds down, so a difference can be off by
    // almost one megabyte.
    return {statusKilobytes("self", "VmHWM") / 1024, statusKilobytes("self", "VmPeak") / 1024};
}

/// How far the peaks rise while `work` runs, the resident one counted from what the process holds now.
MemoryPeaks peakRise(const std::function<void()>& work)
{
    QFile reset("/proc/self/clear_refs");
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
    // Flushes the buffered write, so that the peak is reset before the first reading is taken.
    reset.close();
    const MemoryPeaks before = memoryPeaks();
    work();
    return memoryPeaks() - before;
}

/// What the address sanitizer adds, when it is built in, to the `touched` bytes of a decode: a `part` of them and some.
constexpr qint64 sanitizerRoom([[maybe_unused]] qint64 touched, [[maybe_unused]] qint64 part)
{
#ifdef __SANITIZE_ADDRESS__
    return touched / part + (4 << 20);
#else
    return 0;
#endif
}

/// Well below the frames of the files that are refused.
constexpr qint64 LITTLE_MB = 32;

// The largest difference in one channel, not the sum: LEFT and RIGHT differ by 160, 40 and 160,
// which gives 160.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// A failed ASSERT leaves only this function, not the test that called it. The two samples lie near
// the outer edges, away from the seam, where scaling and JPEG blend the halves. RGB32 is expected
// even of files that were written with an alpha channel, as long as they are opaque.
void expectTwoHalves(const DecodedImage& decoded, QSize size = {64, 32})
{
    ASSERT_TRUE(decoded) << qPrintable(decoded.error);
    ASSERT_EQ(decoded.image.size(), size);
    EXPECT_EQ(decoded.image.format(), QImage::Format_RGB32);
    EXPECT_FALSE(decoded.damaged);
    EXPECT_LE(distance(decoded.image.pixel(2, 2), LEFT), 4);
    EXPECT_LE(distance(decoded.image.pixel(size.width() - 3, 2), RIGHT), 4);
}

TEST(ImageCodec, ReadsBackItsOwnJpegAndIgnoresTheExifTurn)
{
    // An orientation of 6 is a quarter turn; applied, it would give 32 x 64 and fail the size
    // check.
    expectTwoHalves(decodeImage(withExif(encodeJpeg(twoHalves(), 90), 6)));
}

TEST(ImageCodec, EveryFormatIsDecodedReducedAndLimitedAlike)
{
    for (const char* format : {"jpeg", "png", "webp", "tiff"}) {
        SCOPED_TRACE(format);
        const QByteArray file = fileOf(twoHalves({400, 200}).convertToFormat(QImage::Format_ARGB32), format);
        // 400 x 200 is exactly 80,000 pixels, and a larger box to fit within does not enlarge the
        // picture.
        expectTwoHalves(decodeImage(file, {.maxPixels = 80'000, .fitWithin = {900, 900}}), {400, 200});

        // The width decides: 70 / 400 = 0.175, and 200 x 0.175 = 35.
        const DecodedImage reduced = decodeImage(file, {.fitWithin = {70, 70}});
        expectTwoHalves(reduced, {70, 35});
        EXPECT_EQ(reduced.storedSize, QSize(400, 200));

        EXPECT_FALSE(decodeImage(file, {.maxPixels = 79'999}));
        EXPECT_EQ(static_cast<bool>(decodeJpeg(file)), format == std::string_view("jpeg"));
    }
}

TEST(ImageCodec, AReductionWeighsColoursByTheirAlphaAndFiltersEveryKindOfPngAlike)
{
    // A white cut-out on a transparent ground, with soft edges, and grain finer than the reduction.
    QImage cutOut(400, 400, QImage::Format_ARGB32);
    cutOut.fill(Qt::transparent);
    QPainter painter(&cutOut);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(200, 200), 151.5, 151.5);
    painter.end();
    // Of sixty-four colours, so that a palette of them takes eight bits.
    QImage grain(400, 400, QImage::Format_RGB32);
    // A fixed seed, so that each run gets the same picture.
    QRandomGenerator chance(3);
    // Hues run from 0 to 63 x 5 = 315, below the limit of 359, so no two of the 64 coincide.
    for (int y = 0; y < grain.height(); ++y) {
        for (int x = 0; x < grain.width(); ++x)
            grain.setPixel(x, y, QColor::fromHsv(static_cast<int>(chance.bounded(64)) * 5, 255, 255).rgb());
    }

    const std::pair<const char*, QImage> pictures[] = {
        {"8-bit with alpha", cutOut},
        {"16-bit with alpha", cutOut.convertToFormat(QImage::Format_RGBA64)},
        {"truecolour", grain},
        {"palette", grain.convertToFormat(QImage::Format_Indexed8)},
        {"1-bit", grain.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)},
    };
    for (const auto& [kind, picture] : pictures) {
        SCOPED_TRACE(kind);
        const QByteArray file = fileOf(picture, "png");
        const QImage reduced = decodeImage(file, {.fitWithin = {100, 100}}).image;
        const QImage whole = decodeImage(file).image;
        ASSERT_EQ(reduced.size(), QSize(100, 100));
        // The yardstick: decoding whole and then scaling with Qt has to match the decoder's own
        // reduction to within one step per channel.
        const QImage filtered = whole.scaled(reduced.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int most = 0;
        for (int y = 0; y < reduced.height(); ++y) {
            for (int x = 0; x < reduced.width(); ++x) {
                most = std::max(most, distance(reduced.pixel(x, y), filtered.pixel(x, y)));
                // Seen as it is shown: a faint edge is faint white, never grey.
                const QRgb shown = qUnpremultiply(reduced.pixel(x, y));
                if (picture.hasAlphaChannel()) {
                    // Alpha below 8 is left out, since undoing the multiplication magnifies
                    // rounding: 4 at an alpha of 5 comes out as 204 instead of 255.
                    EXPECT_TRUE(qAlpha(shown) < 8 || qGray(shown) >= 250) << x << "," << y;
                }
            }
        }
        EXPECT_LE(most, 1);
    }
}

TEST(ImageCodec, AnEmbeddedProfileIsConvertedToSrgb)
{
    QImage wide = twoHalves();
    // An untagged image has no colour space to convert from, so it is marked as sRGB first.
    wide.setColorSpace(QColorSpace::SRgb);
    wide.convertToColorSpace(QColorSpace::AdobeRgb);
    // Shows that the stored values really moved: a decoder that ignored the profile would miss the
    // tolerance of 4.
    ASSERT_GT(distance(wide.pixel(2, 2), LEFT), 15);
    expectTwoHalves(decodeImage(fileOf(wide, "jpeg")));
    expectTwoHalves(decodeImage(fileOf(wide, "png")));
}

TEST(ImageCodec, TransparencyIsKeptOnDecodingAndWhiteInAJpeg)
{
    QImage clear(16, 16, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const QImage decoded = decodeImage(fileOf(clear, "png")).image;
    EXPECT_EQ(decoded.format(), QImage::Format_ARGB32_Premultiplied);
    // Clear pixels are held as zeros here, so an encoder that merely dropped the alpha would give
    // black.
    EXPECT_EQ(decodeImage(encodeJpeg(decoded)).image.pixel(8, 8), 0xFFFFFFFF);
}

TEST(ImageCodec, DamagedScanDataStillGivesAPicture)
{
    QByteArray file = encodeJpeg(twoHalves({256, 256}), 90);
    // Keeps the length and puts zeros, which contain no marker, into the scan data near the end.
    file.replace(file.size() - 300, 40, QByteArray(40, '\0'));
    EXPECT_EQ(decodeImage(file).image.size(), QSize(256, 256));
    EXPECT_TRUE(decodeImage(file.chopped(400)).damaged);
}

TEST(ImageCodec, MoreScansThanAllowedAreRefusedBeforeTheyTakeMemory)
{
    const QByteArray tenScans = fileOf(twoHalves(), "jpeg", true);
    ASSERT_EQ(tenScans.count("\xFF\xDA"), 10);
    // From the last start-of-scan marker up to the end marker, which is the two bytes cut off.
    const QByteArray lastScan = tenScans.chopped(2).mid(tenScans.lastIndexOf("\xFF\xDA"));
    // Appends copies of the last scan before a new end marker: 24 means the ten scans and 14
    // copies. The count must be at least 10.
    const auto withScans = [&](int count) { return tenScans.chopped(2) + lastScan.repeated(count - 10) + "\xFF\xD9"; };

    // Strangers' files get what encoders write; a person's own photos the room that they always had.
    for (const auto& [strict, most] : {std::pair(true, 24), std::pair(false, 64)}) {
        const QString tooMany = "The picture has more scans than are allowed";
        const DecodedImage allowed = decodeJpeg(withScans(most), {.strict = strict});
        EXPECT_TRUE(strict || allowed) << most;
        EXPECT_NE(allowed.error, tooMany) << most; // A strict reader refuses a repeated scan for what it is.
        EXPECT_EQ(decodeJpeg(withScans(most + 1), {.strict = strict}).error, tooMany) << most;
        // At four bytes a pixel this frame would take 400 MB, so a reader that allocated it before
        // counting the scans would pass LITTLE_MB by far.
        const QByteArray giant = claiming(withScans(most + 1), {10'000, 10'000});
        const MemoryPeaks rise = peakRise([&] { EXPECT_FALSE(decodeJpeg(giant, {.strict = strict})); });
        EXPECT_LT(rise.residentMb, LITTLE_MB);
        EXPECT_LT(rise.addressSpaceMb, LITTLE_MB);
    }
}

TEST(ImageCodec, StrictDecodingTakesEverySoundFile)
{
    // A flat picture whose first scan spends a bit on each block, with nothing to refine: the least a sound file holds.
    static const jpeg_scan_info leanScans[] = {
        {3, {0, 1, 2}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}, {1, {1}, 1, 63, 0, 0}, {1, {2}, 1, 63, 0, 0}};
    const QSize large(1024, 512);
    const QByteArray lean = libjpegFile(twoHalves(large), [](jpeg_compress_struct& codec) {
        // libjpeg keeps this pointer and reads the array after the lambda has returned, so the
        // array is static.
        codec.scan_info = leanScans;
        codec.num_scans = std::size(leanScans);
    });

    const std::tuple<const char*, QByteArray, QSize> files[] = {
        {"own", withExif(encodeJpeg(twoHalves(), 90), 6), {64, 32}},
        {"progressive", fileOf(twoHalves(), "jpeg", true), {64, 32}},
        {"lean", lean, large},
    };
    for (const auto& [what, file, size] : files) {
        SCOPED_TRACE(what);
        expectTwoHalves(decodeJpeg(file, {.strict = true}), size);
    }
}

TEST(ImageCodec, StrictDecodingRefusesHeadersThatClaimMoreThanTheirDataCanHoldBeforeTakingMemory)
{
    const QSize giant(10'000, 10'000);
    QImage noise(64, 64, QImage::Format_RGB32);
    // One word per pixel, 4,096 in all. The random top byte is of no account, as RGB32 ignores it.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.sizeInBytes() / 4);
    const QByteArray arithmetic = libjpegFile(noise, [](jpeg_compress_struct& codec) { codec.arith_code = TRUE; });

    const std::pair<const char*, QByteArray> files[] = {
        // First, since it would take less address space than the baseline one, whose peak would hide it.
        {"progressive", claiming(fileOf(twoHalves(), "jpeg", true), giant)},
        {"baseline", claiming(encodeJpeg(twoHalves()), giant)},
        // Whole, but its length tells nothing of what it holds.
        {"arithmetic coding", arithmetic},
    };
    for (const auto& [what, file] : files) {
        SCOPED_TRACE(what);
        const MemoryPeaks rise = peakRise([&] {
            const DecodedImage decoded = decodeJpeg(file, {.strict = true});
            EXPECT_FALSE(decoded);
            EXPECT_FALSE(decoded.error.isEmpty());
        });
        EXPECT_LT(rise.residentMb, LITTLE_MB);
        EXPECT_LT(rise.addressSpaceMb, LITTLE_MB);
    }
    // The same file decodes in full without strict, so the refusal above was not due to damage.
    const DecodedImage loose = decodeJpeg(arithmetic);
    EXPECT_TRUE(loose && !loose.damaged) << qPrintable(loose.error);
}

TEST(ImageCodec, WhatADecodeTakesIsJudgedFromTheHeaderAndHeldTo)
{
    const QImage large = twoHalves({1000, 600});
    const QImage grey = large.convertToFormat(QImage::Format_Grayscale8);
    // The third value is what a progressive decode holds in coefficients, 128 bytes per block of 8
    // x 8. With colour at half size, 1000 x 600 takes 126 x 76 blocks of brightness, rounded up to
    // even from 125 x 75, and twice 63 x 38 of colour, 1,838,592 bytes in all. The first two files
    // have 0, since a baseline scan can be decoded row by row.
    const std::tuple<const char*, QByteArray, qint64> files[] = {
        {"own", encodeJpeg(large, 90), 0},
        {"grey", fileOf(grey, "jpeg"), 0},
        {"progressive", libjpegFile(large, [](jpeg_compress_struct& codec) { jpeg_simple_progression(&codec); }),
         (126 * 76 + 2 * 63 * 38) * 128},
        {"progressive at full colour",
         libjpegFile(large,
                     [](jpeg_compress_struct& codec) {
                         // Gives brightness the same sampling as the colour components, so colour
                         // is stored at full size.
                         codec.comp_info[0].h_samp_factor = codec.comp_info[0].v_samp_factor = 1;
                         jpeg_simple_progression(&codec);
                     }),
         3 * 125 * 75 * 128},
        {"one DC scan", progressiveDcOnlyJpeg({2000, 2000}), 3 * 250 * 250 * 128},
    };
    for (const auto& [what, file, coefficients] : files) {
        SCOPED_TRACE(what);
        const qint64 pixels = qint64{large.width()} * large.height() * 4;
        const qint64 needed = jpegDecodingMemory(file, {.strict = true});
        // The file with one DC scan is 2000 x 2000 and needs its own pixel sum; the others are
        // 1000 x 600.
        EXPECT_GE(needed, (what == QString("one DC scan") ? 2000 * 2000 * 4 : pixels) + coefficients);
        // Leaves less than 4 MB for whatever else the decoder works with, so the estimate cannot
        // be padded freely.
        EXPECT_LT(needed, (what == QString("one DC scan") ? 2000 * 2000 * 4 : pixels) + coefficients + (4 << 20));

        // The estimate itself is enough, and one byte less is refused.
        const DecodedImage tight = decodeJpeg(file, {.strict = true, .maxMemory = needed});
        EXPECT_TRUE(tight) << qPrintable(tight.error);
        const DecodedImage refused = decodeJpeg(file, {.strict = true, .maxMemory = needed - 1});
        EXPECT_FALSE(refused);
        EXPECT_FALSE(refused.error.isEmpty());
        EXPECT_TRUE(refused.tooLarge);
    }

    const QByteArray forged = progressiveDcOnlyJpeg({4000, 4000});
    const qint64 needed = jpegDecodingMemory(forged);
    const MemoryPeaks rise = peakRise([&] { EXPECT_TRUE(decodeJpeg(forged, {.strict = true, .maxMemory = needed})); });
    // The sanitizer's shadow adds an eighth of all that is touched, and its allocator some more.
    EXPECT_LE(rise.residentMb, (needed + sanitizerRoom(needed, 8)) >> 20);
    EXPECT_EQ(jpegDecodingMemory("no picture"), 0);
}

TEST(ImageCodec, WhatADecodeInAnotherFormatTakesIsJudgedFromTheHeaderAndHeldTo)
{
    const QImage picture = twoHalves({2000, 1500});
    const std::pair<const char*, QByteArray> files[] = {
        {"png", fileOf(picture, "png")},
        {"16-bit png with alpha", fileOf(picture.convertToFormat(QImage::Format_RGBA64), "png")},
        {"palette", fileOf(picture.convertToFormat(QImage::Format_Indexed8), "png")},
        {"webp", fileOf(picture, "webp")},
        {"tiff", fileOf(picture, "tiff")},
    };
    for (const auto& [format, file] : files) {
        SCOPED_TRACE(format);
        const DecodeOptions reduced{.fitWithin = {400, 400}};
        const qint64 needed = decodingMemory(file, reduced);
        // Judged by the stored size, not by the 400 x 300 that comes out: 12,000,000 bytes at the
        // least.
        EXPECT_GE(needed, 2000 * 1500 * 4);
        const MemoryPeaks rise = peakRise([&] {
            expectTwoHalves(decodeImage(file, {.fitWithin = reduced.fitWithin, .maxMemory = needed}), {400, 300});
        });
        // The sanitizer's shadow and its allocator add up to half of what Qt's readers take.
        EXPECT_LE(rise.residentMb, (needed + sanitizerRoom(needed, 2)) >> 20);

        const DecodedImage refused = decodeImage(file, {.fitWithin = reduced.fitWithin, .maxMemory = needed - 1});
        EXPECT_FALSE(refused);
        EXPECT_TRUE(refused.tooLarge);
    }
    EXPECT_EQ(decodingMemory("no picture"), 0);
    EXPECT_FALSE(decodeImage("no picture").tooLarge);
}

TEST(ImageCodec, StrictDecodingStopsWhereTheDataEnds)
{
    // Enough data for a quarter of the frame, more than the least that its header calls for.
    const QByteArray flat = encodeJpeg(twoHalves({4000, 4000}), 90);
    const QByteArray cut = flat.first(flat.size() / 4);
    const MemoryPeaks rise = peakRise([&] { EXPECT_FALSE(decodeJpeg(cut, {.strict = true})); });
    // The whole frame would be 61 MB, so it cannot have been filled to its end. Only resident
    // memory is checked here; address space that is reserved but not touched does not count.
    EXPECT_LT(rise.residentMb, LITTLE_MB);
}

TEST(ImageCodec, HostileFilesGiveAnError)
{
    const QByteArray jpeg = encodeJpeg(twoHalves());
    QByteArray giant = jpeg;
    // Both sides become 61,441, some 3.8 billion pixels.
    giant.replace(giant.indexOf("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");

    QByteArray endless = fileOf(twoHalves(), "jpeg", true).chopped(2);
    // The end marker was left off, so a thousand further scans follow with no end after them.
    endless += endless.mid(endless.lastIndexOf("\xFF\xDA")).repeated(1000);

    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"text", "Dear diary"},
        {"drawing", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"},
        {"cut header", jpeg.first(100)},
        {"cut png", fileOf(twoHalves(), "png").first(80)},
        {"giant header", giant},
        {"endless scans", endless},
    };
    for (const auto& [name, file] : cases) {
        const DecodedImage decoded = decodeImage(file);
        EXPECT_FALSE(decoded) << name;
        EXPECT_FALSE(decoded.error.isEmpty()) << name;
    }
}

TEST(ImageCodec, APictureThatJpegCannotHoldGivesNoBytes)
{
    EXPECT_TRUE(encodeJpeg({}).isEmpty());
    // JPEG stores each side in 16 bits, which end at 65,535.
    EXPECT_TRUE(encodeJpeg(twoHalves({70'000, 1})).isEmpty());
}

} // namespace
} // namespace zepta
