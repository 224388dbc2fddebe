/*
 * Builds clips from the file "testCard" and checks their parts by name, their bounds and frames,
 * and the errors for names that do not exist. What a clip shows is read from single pixels of a 40
 * by 40 picture over white.
 */
#include "platform/scene/Clip.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Shape.h"

#include <gtest/gtest.h>

namespace zepta {
namespace {

// Drops the alpha, so that colours can be written as 0xRRGGBB.
QRgb pixelOf(const Node& node, int x, int y)
{
    return rasterize(node, {40, 40}, {.ground = opaqueWhite}).pixel(x, y) & 0xFFFFFF;
}

TEST(Clip, HasThePartsOriginsAndPaintOfItsFile)
{
    Clip card("testCard");
    EXPECT_EQ(card.localBounds(), QRectF(0, 0, 40, 40));
    EXPECT_EQ(card.part("dpi")->x(), 10);
    EXPECT_EQ(card.part("dpi.button")->bounds(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(card.part("ring")->localBounds().toRect(), QRect(-8, -8, 16, 16));

    EXPECT_EQ(pixelOf(card, 2, 20), 0xFFFFFFU);
    EXPECT_EQ(pixelOf(card, 15, 5), 0xFF0000U);
    EXPECT_EQ(pixelOf(card, 36, 10), 0x00FF00U);
    EXPECT_EQ(pixelOf(card, 30, 10), 0xFFFFFFU);
    EXPECT_NEAR(qRed(pixelOf(card, 25, 35)), 70, 3);
}

TEST(Clip, ShowsOneFrameAtATime)
{
    Scheduler scheduler;
    Clip card("testCard");
    card.part("dpi")->gotoFrame(4); // one drawing serves for every density
    const auto button = card.part("dpi.button");
    button->gotoFrame("down");
    EXPECT_EQ(pixelOf(card, 15, 5), 0x0000FFU);
    EXPECT_EQ(pixelOf(Clip("testCard"), 15, 5), 0xFF0000U) << "instances are independent";

    button->play(scheduler, 10);
    // At a rate of 10, 0.1 s is one step, which leads from "down" to frame 1.
    scheduler.advance(0.1s);
    EXPECT_EQ(button->currentFrame(), 1);
}

TEST(Clip, KeepsItsPlacementForAPartThatMasks)
{
    Container root;
    const auto ground = Shape::rectangle({0, 0, 40, 40}, 0x000000);
    root.addChild(ground);
    {
        const auto card = make<Clip>("testCard");
        card->setScale(0.5);
        ground->setMask(card->part("band"));
    }
    // The card's own handle is gone by now, but its scale must still hold: (15, 17) is (30, 34) on
    // the card, within the band, and (30, 35) is (60, 70), outside the card.
    EXPECT_EQ(pixelOf(root, 15, 17), 0x000000U);
    EXPECT_EQ(pixelOf(root, 30, 35), 0xFFFFFFU);
}

TEST(Clip, RefusesWhatIsMissing)
{
    EXPECT_THROW(Clip("nothing"), std::logic_error);
    EXPECT_THROW(Clip("testCard").part("dpi.nothing"), std::logic_error);
    EXPECT_THROW(Clip("testCard").gotoFrame("nothing"), std::logic_error);
}

} // namespace
} // namespace zepta
