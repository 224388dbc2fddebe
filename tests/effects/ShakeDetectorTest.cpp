/*
 * Feeds short series of samples through a fake accelerometer to detectShake and counts how often
 * its callback runs.
 */
#include "effects/ShakeDetector.h"

#include "support/FakeCapture.h"

namespace zepta {
namespace {

TEST(ShakeDetector, OnlyARiseOfMoreThanTwoGAfterAMeasuredSampleIsAShake)
{
    // The rise is taken per axis between neighbouring samples: 0.5 to 3 is 2.5 and counts, two
    // steps of exactly 2 do not, nor does a fall from 2.5 to -0.5. The second series rises twice
    // and still expects one shake.
    const std::pair<std::vector<Acceleration>, int> cases[] = {
        {{{0.5, 0.25, 0.75}, {3, 0.25, 0.75}}, 1},
        {{{0.5, -1, 0.75}, {0.5, 1.5, 0.75}, {0.5, 1.5, 9}}, 1},
        {{{0.5, 0.25, 0.75}, {2.5, 0.25, 0.75}, {4.5, 0.25, 0.75}}, 0},
        {{{2.5, 0.25, 0.75}, {-0.5, 0.25, 0.75}}, 0},
        {{{0.5, 0.25, 0}, {9, 9, 9}}, 0},
    };
    for (const auto& [samples, expected] : cases) {
        FakeAccelerometer accelerometer;
        int shakes = 0;
        const Handle detector = detectShake(accelerometer, [&] { ++shakes; });
        for (const Acceleration& sample : samples)
            accelerometer.feed(sample);
        EXPECT_EQ(shakes, expected) << "ending with x " << samples.back().x;
    }
}

} // namespace
} // namespace zepta
