/*
 * Checks which bytes of a JPEG file get overwritten, and when pictures and events follow. The
 * fixture appends each event to one string, so a test compares their order as well as their kind.
 * The bytes change as soon as the source is set, but a picture comes only when the scheduler
 * advances.
 */
#include "effects/Glitchmap.h"
#include "Rendering.h"
#include "platform/media/ImageCodec.h"

#include <QTemporaryFile>
#include <gmock/gmock.h>

namespace zepta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GlitchmapTest : testing::Test {
    GlitchmapTest()
    {
        glitch.on(Glitchmap::CHANGE, [this] { events += "change "; });
        glitch.on(Glitchmap::COMPLETE, [this] { events += "complete "; });
        glitch.on(Glitchmap::IO_ERROR, [this] { events += "error "; });
        glitch.on(ApplicationEvent::EFFECTS_APPLIED, [this] { events += "applied "; });
    }

    /// The offsets of the bytes that were overwritten.
    std::vector<qsizetype> damage(const QByteArray& file, double seed, int iterations)
    {
        glitch.setGlitchiness(7);
        glitch.setMaxIterations(iterations);
        glitch.setSeed(seed);
        glitch.setSource(file);
        EXPECT_EQ(glitch.bytesGlitch().size(), file.size());
        std::vector<qsizetype> offsets;
        for (qsizetype i = 0; i < file.size(); ++i) {
            if (glitch.bytesGlitch()[i] != file[i])
                offsets.push_back(i);
        }
        return offsets;
    }

    // The scheduler is declared before the glitch map, which takes it in its constructor and has
    // to be destroyed first.
    Scheduler scheduler;
    Glitchmap glitch{scheduler};
    std::string events;
};

TEST_F(GlitchmapTest, DamagesOnlyScanDataAtSeededPlaces)
{
    constexpr int scan = 614;
    // Byte 599 is a spare ff before the marker ffda at 600. The segment counts 12 bytes from its
    // length field at 602, so the scan starts at 602 + 12 = 614.
    const QByteArray file = QByteArray(scan + 10'002, 'x').replace(599, 5, QByteArray::fromHex("ffffda000c"));

    EXPECT_THAT(damage(file, 1, 3), ElementsAre(scan, scan + 1315, scan + 7556));
    EXPECT_THAT(damage(file, 0.02, 5), ElementsAre(scan, scan + 26, scan + 2151, scan + 3891, scan + 8306));
    // Without a marker the scan is taken to start at 417.
    EXPECT_THAT(damage(QByteArray(417 + 10'002, 'x'), 1, 2), ElementsAre(417, 417 + 1315));
    EXPECT_THAT(damage(file, -1, 50), IsEmpty());
    EXPECT_THAT(damage(file.left(603), 1, 0), IsEmpty());
    // Cut at 610, the marker and length are whole, but the scan would start past the end, at 614.
    EXPECT_THAT(damage(file.left(610), 1, 50), IsEmpty());
}

TEST_F(GlitchmapTest, DecodesLaterAndKeepsItsPictureWhenADecodeFails)
{
    glitch.setSource(encodeJpeg(codedPhoto({64, 48})));
    EXPECT_EQ(events, "");
    scheduler.advance(1s);
    const QImage clean = glitch.bitmapData();
    EXPECT_EQ(clean.size(), QSize(64, 48));

    glitch.setGlitchiness(0.05);
    scheduler.advance(1s);
    const QImage damaged = glitch.bitmapData();
    EXPECT_NE(damaged, clean);

    glitch.setSource("no picture");
    scheduler.advance(1s);
    EXPECT_EQ(glitch.bitmapData(), damaged);
    EXPECT_EQ(glitch.children().size(), 1u);
    EXPECT_EQ(events, "change applied change applied ");
}

TEST_F(GlitchmapTest, LoadsOnlyJpegFiles)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(encodeJpeg(codedPhoto({16, 16})));
    file.close();

    EXPECT_THROW(glitch.loadImage("photo.png"), std::invalid_argument);
    // The ending is accepted in capitals and before a query; only the missing file makes this
    // fail.
    glitch.loadImage("missing.JPEG?size=2");
    scheduler.advance(1s);
    // The temporary file's name has no JPEG ending, so true has to let it past the check.
    glitch.loadImage(file.fileName(), true);
    scheduler.advance(1s);
    EXPECT_EQ(events, "error complete change applied ");
}

} // namespace
} // namespace zepta::test
