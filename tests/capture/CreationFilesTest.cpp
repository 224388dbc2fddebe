/*
 * Saves creations through the writer onto a faked disk and checks their names, their XMP
 * properties and how they are listed. The fixture keeps the last record that was saved and counts
 * the errors, so a test can tell from these two whether a save went through. The scheduler's clock
 * supplies the time in the file names.
 */
#include "capture/CreationList.h"
#include "capture/FileSaveToDeviceManager.h"
#include "platform/media/Xmp.h"
#include "support/ModelFixture.h"
#include "support/Photos.h"

#include <QProcess>
#include <QStandardPaths>

namespace zepta {
namespace {

const QString FOLDER = "/documents/DCIM/Zepta/";

struct CreationFiles : ModelFixture {
    CreationFiles()
    {
        writer.on(FileSaveToDeviceManagerEvent::ON_IMAGE_SAVE_COMPLETE,
                  [this](const CameraRollManagerVO& record) { saved = record; });
        writer.on(FileSaveToDeviceManagerEvent::ON_IMAGE_SAVE_ERROR, [this] { ++errors; });
    }

    QByteArray savedBytes() const { return disk.content(saved.file).value(); }

    const QByteArray jpeg = markedJpeg();
    FileSaveToDeviceManager writer{device, scheduler};
    CameraRollManagerVO saved;
    int errors = 0;
};

TEST_F(CreationFiles, AreNamedByTimeAndShapeAndNeverReplaceEachOther)
{
    // The clock starts at noon, so this passes midnight and the names must carry the next day with
    // 00-05-03.
    scheduler.advance(12h + 5min + 3s);
    writer.save(jpeg, "space", {});
    EXPECT_EQ(saved.filename, "2024-06-16_00-05-03_space.jpg");
    EXPECT_EQ(saved.url, "file://" + FOLDER + saved.filename);
    // The clock stands still from here on, so a taken name can only be avoided by counting its
    // seconds up: the second save gets 04, and the third finds 05 taken and gets 06.
    writer.save(jpeg, "space", {});
    // Another copy of the app saves the same shape in the same second, and takes the name first.
    disk.takeMeanwhile(FOLDER + "2024-06-16_00-05-05_space.jpg");
    writer.save(jpeg, "space", {});
    // Purchase names are counted separately: 03 is taken, so this one gets 04, although a creation
    // already has that second.
    disk.takeMeanwhile(FOLDER + "zepta_purchase_2024-06-16_00-05-03.jpg");
    writer.saveProductImage(jpeg);
    EXPECT_EQ(savedBytes(), jpeg);

    const QStringList expected{FOLDER + "2024-06-16_00-05-03_space.jpg", FOLDER + "2024-06-16_00-05-04_space.jpg",
                               FOLDER + "2024-06-16_00-05-06_space.jpg",
                               FOLDER + "zepta_purchase_2024-06-16_00-05-04.jpg"};
    // The camera roll is told of each saved file, in the order of saving.
    EXPECT_EQ(cameraRoll.refreshed, expected);
    EXPECT_EQ(disk.content(FOLDER + "2024-06-16_00-05-05_space.jpg"), "another copy's");
    EXPECT_EQ(disk.content(FOLDER + "zepta_purchase_2024-06-16_00-05-03.jpg"), "another copy's");
}

TEST_F(CreationFiles, CarryTheShapeTheMarkerAndWhatIsKnownOfThePosition)
{
    using Properties = std::vector<XmpProperty>;
    // No location writes no position at all, a default one writes single zeros, and a coordinate
    // with three parts becomes a list. An empty coordinate is left out.
    const std::pair<std::optional<Location>, Properties> cases[] = {
        {std::nullopt, {}},
        {Location{}, {{"longitude", QString("0")}, {"latitude", QString("0")}}},
        {Location{.latitude = {52, 31, 12.5}, .longitude = {}}, {{"latitude", QStringList{"52", "31", "12.5"}}}},
    };
    // Taken by value, because the expected list is extended while the table is constant.
    for (auto [location, expected] : cases) {
        expected.insert(expected.end(), {{"effect_id", QString("zack")}, {"orientation", QString("ZIZARAROD")}});
        writer.save(jpeg, "zack", location);
        EXPECT_EQ(readXmp(savedBytes()), expected);
    }
}

TEST_F(CreationFiles, AreReadByExiftoolWithoutAWarning)
{
    const QString program = QStandardPaths::findExecutable("exiftool");
    if (program.isEmpty())
        GTEST_SKIP() << "exiftool is not installed";
    // The longitude is not given and so keeps its default, which shows up as the 0 below.
    writer.save(jpeg, "zack", Location{.latitude = {52, 31, 12.5}});

    QProcess exiftool;
    // The final "-" makes exiftool read from standard input, which has to be closed before it can
    // finish. A warning or error would add a line to the output and break the exact comparison.
    exiftool.start(program, {"-S", "-warning", "-error", "-XMP-dc:all", "-"});
    exiftool.write(savedBytes());
    exiftool.closeWriteChannel();
    ASSERT_TRUE(exiftool.waitForFinished());
    EXPECT_EQ(exiftool.readAllStandardOutput(),
              "Longitude: 0\nLatitude: 52, 31, 12.5\nEffect_id: zack\nOrientation: ZIZARAROD\n");
}

TEST_F(CreationFiles, AFailedEncodingOrWriteIsAnErrorAndNothingElse)
{
    // Empty bytes stand for a failed encoding. The third save has valid bytes and fails at the
    // write, which makes three errors.
    writer.save({}, "zack", {});
    writer.saveProductImage({});
    disk.failWrites();
    writer.save(jpeg, "zack", {});
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(saved.file, "");
    // Neither a partial file nor a notice to the camera roll may remain.
    EXPECT_EQ(disk.paths(FOLDER) + cameraRoll.refreshed, QStringList());
}

TEST_F(CreationFiles, AreListedNewestFirstWithoutForeignOrEmptyFiles)
{
    const QDateTime now = scheduler.dateTime();
    // For files of the same time, b_fold is expected before a_fold.
    const QStringList expected{disk.put(FOLDER + "zack.png", jpeg, now.addSecs(9)),
                               disk.put(FOLDER + "b_fold.jpg", jpeg, now), disk.put(FOLDER + "a_fold.jpg", jpeg, now),
                               disk.put(FOLDER + "z_space.jpg", jpeg, now.addSecs(-9))};
    // Each breaks the pattern in its own way: a purchase picture, a capital letter in the shape,
    // no extension, the shape after the extension, and no shape at all.
    for (const char* foreign :
         {"zepta_purchase_2024-06-15_12-00-00.jpg", "a_Zack.jpg", "a_zack", "a.jpg_zack", "x.jpg"})
        disk.put(FOLDER + foreign, jpeg);
    disk.put(FOLDER + "empty_zack.jpg", {});
    EXPECT_EQ(listCreations(disk), expected);
}

} // namespace
} // namespace zepta
