/*
 * Tests fades, boxes, text and clip artwork as single nodes, without a stage. Fades are stepped
 * through a scheduler, while shapes and letters are rasterized and compared by pixel. Text sizes
 * are mostly compared with each other, so the tests lean little on exact font metrics.
 */
#include "display/Box.h"
#include "display/Circle.h"
#include "display/QZText.h"
#include "display/QZTextMultiline.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Clip.h"

#include <gtest/gtest.h>

namespace zepta {
namespace {

TEST(Component, FadesOutAndInAgain)
{
    Scheduler scheduler;
    Component component;
    component.hide(scheduler);
    // Half of the 0.3 second fade; the component stays visible until the alpha reaches its end.
    scheduler.advance(0.15s);
    EXPECT_NEAR(component.alpha(), 0.5, 1e-6);
    EXPECT_TRUE(component.visible());
    scheduler.advance(0.15s);
    EXPECT_FALSE(component.visible());

    component.show(scheduler);
    EXPECT_TRUE(component.visible());
    // It can be seen as soon as show() is called, but takes touches only once the fade-in is
    // complete.
    EXPECT_FALSE(component.touchable());
    scheduler.advance(0.3s);
    EXPECT_TRUE(component.touchable());
}

TEST(Box, KeepsItsOwnAlphaAndAnUnscaledBorder)
{
    Container root;
    const auto box = root.add<Box>(0x000000, 10, 10, 0.5, true, 0xFF0000, 2);
    box->setPosition(5, 5);
    // The box now spans 5 to 45, but its border stays 2 wide and covers columns 4 and 5. Had it
    // been scaled to 8, column 3 would be red as well.
    box->setScale(4);
    const QImage image = rasterize(root, {50, 50});

    // The 0.5 given to the constructor goes into the drawn colours and leaves the node's own alpha
    // at 1.
    EXPECT_EQ(box->alpha(), 1);
    EXPECT_EQ(image.pixel(3, 20), 0x00000000U);
    // The pixels are premultiplied, so half-transparent red has 0x80 in both alpha and red.
    EXPECT_EQ(image.pixel(4, 20), 0x80800000U);
    EXPECT_EQ(image.pixel(6, 20), 0x80000000U);
    EXPECT_EQ(Circle(0x000000, 20).bounds(), QRectF(-20, -20, 40, 40));
}

TEST(QZText, FitsItsTextUntilAnotherIsSet)
{
    QZText label("OK", 20, 0x000000);
    EXPECT_LT(label.width(), 45);
    const double oneLine = label.height();

    // Setting a text, even the same one, ends the fitting and gives the label its fixed width of
    // 800.
    label.setText("OK");
    EXPECT_EQ(label.width(), 800);
    EXPECT_EQ(label.height(), oneLine);
    const QImage image = rasterize(label, {800, 40});
    // Letters less than 45 wide around x 400 stay between 375 and 425, so both outer parts are
    // blank and equal.
    EXPECT_EQ(image.copy(0, 0, 375, 40), image.copy(425, 0, 375, 40)) << "the letters are in the middle";
    EXPECT_NE(image.copy(375, 0, 50, 40), image.copy(0, 0, 50, 40));
}

TEST(QZText, DrawsMarkupAsItStandsAndInSixDifferentFaces)
{
    // The tags are drawn as letters, which makes eight characters against one.
    EXPECT_GT(QZText("<b>A</b>", 20, 0).width(), 3 * QZText("A", 20, 0).width());

    // Equal widths collapse in the set, so a face that fell back on another would leave fewer than
    // six.
    QSet<double> widths;
    for (const Face face :
         {Face::futuraItalic, Face::futuraLight, Face::futuraBook, Face::futuraBold, Face::briko, Face::icons})
        widths << QZText("GET YOUR CREATION NOW", 80, 0, TextAlign::center, face).width();
    EXPECT_EQ(widths.size(), 6);
    EXPECT_LT(QZText("GET YOUR CREATION NOW", 80, 0, TextAlign::center, TextStyle::briko).width(), 0.95 * 480);
}

TEST(QZTextMultiline, KeepsItsWidthAndFollowsItsTextInHeight)
{
    QZTextMultiline block("one", 20, 0x000000, 300);
    const double oneLine = block.height();
    // The empty line has to count, or the block would be only two lines high.
    block.setText("one\n\nthree");
    const double threeLines = block.height();
    EXPECT_GT(threeLines, 2.5 * oneLine);

    block.setText(QString("word ").repeated(40));
    EXPECT_GT(block.height(), threeLines);
    EXPECT_EQ(block.width(), 300);
}

TEST(Artwork, EveryFrameOfEveryFileDrawsSomething)
{
    for (const QString& name : Clip::names()) {
        Clip clip(name);
        // Frames are numbered from 1, and the last one is included.
        for (int frame = 1; frame <= clip.frameCount(); ++frame) {
            clip.gotoFrame(frame);
            EXPECT_FALSE(clip.localBounds().isEmpty()) << qPrintable(name) << " " << frame;
        }
    }
}

} // namespace
} // namespace zepta
