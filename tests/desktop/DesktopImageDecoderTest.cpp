/*
 * Checks that decoding leaves the calling thread free while its results come back to that thread,
 * and that decodes take turns within a memory limit. The tests make PNG files in memory, start
 * decodes and then run the event loop, since no callback may arrive before the call has returned.
 * They keep the handles until the results are in, and cancel one to see that it drops out of the
 * queue.
 */
#include "desktop/DesktopImageDecoder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gmock/gmock.h>

namespace zepta {
namespace {

using testing::ElementsAre;

QByteArray pngOf(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(size, format);
    picture.fill(Qt::darkCyan);
    QBuffer file;
    picture.save(&file, "png");
    return file.data();
}

TEST(DesktopImageDecoder, DecodesAwayFromTheAppsThreadWhichGoesOnMeanwhile)
{
    const QByteArray file = pngOf({2500, 3500}, QImage::Format_RGBX64);
    DesktopImageDecoder decoder;
    std::optional<DecodedImage> result;
    bool returned = false;
    const QThread* resultThread = nullptr;
    const Handle decoding = decoder.decode(file, {.fitWithin = {450, 450}}, [&](DecodedImage decoded) {
        EXPECT_TRUE(returned);
        resultThread = QThread::currentThread();
        result = std::move(decoded);
    });
    // Set only once decode() has returned, so the check in the callback fails if a result is
    // delivered from inside the call.
    returned = true;

    // What the app's thread does meanwhile, such as answering taps.
    QElapsedTimer sinceLast;
    qint64 longestGapMs = 0;
    int turns = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        // Measures the time between two turns of the event loop. A decode that blocked this thread
        // would show up as one long gap and few turns.
        longestGapMs = std::max(longestGapMs, sinceLast.restart());
        ++turns;
    });
    sinceLast.start();
    turn.start(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30'000));
    EXPECT_EQ(resultThread, QThread::currentThread());
    // 2500 × 3500 shrinks by 450 / 3500, so the height becomes 450 and the width 321.4, which is
    // rounded to 321.
    EXPECT_EQ(result->image.size(), QSize(321, 450));
    EXPECT_GT(turns, 10);
    EXPECT_LT(longestGapMs, 100);
}

TEST(DesktopImageDecoder, DecodesWithinItsMemoryInTheOrderAskedAndRefusesWhatCouldNeverFit)
{
    const QByteArray file = pngOf({1500, 1500});
    const qint64 each = decodingMemory(file);
    ASSERT_GT(each, 1500 * 1500 * 4);
    // Room for one decode of this file but not for two. The 2000 × 2000 picture has 1.78 times the
    // pixels, so it exceeds the limit even with nothing else running.
    DesktopImageDecoder decoder(each * 3 / 2);

    std::vector<std::string> done;
    qint64 mostInUse = 0;
    const auto note = [&](const char* name) {
        return [&, name](const DecodedImage& decoded) {
            mostInUse = std::max(mostInUse, decoder.memoryInUse());
            done.emplace_back(decoded ? name : decoded.tooLarge ? "too large" : "failed");
        };
    };
    std::vector<Handle> decodes;
    for (const char* name : {"first", "dropped", "second", "third"})
        decodes.push_back(decoder.decode(file, {}, note(name)));
    decodes.push_back(decoder.decode(pngOf({2000, 2000}), {}, note("larger than all")));
    EXPECT_EQ(decoder.memoryInUse(), each) << "one at a time";
    decodes[1].cancel();
    EXPECT_THAT(done, ElementsAre()) << "nothing before the call has returned";

    ASSERT_TRUE(QTest::qWaitFor([&] { return done.size() == 4; }, 30'000));
    EXPECT_THAT(done, testing::Contains("too large"));
    // The refusal may arrive at any point among the others, so it is taken out before their order
    // is compared.
    std::erase(done, "too large");
    EXPECT_THAT(done, ElementsAre("first", "second", "third"));
    EXPECT_EQ(mostInUse, each);
    EXPECT_EQ(decoder.memoryInUse(), 0);
}

} // namespace
} // namespace zepta
