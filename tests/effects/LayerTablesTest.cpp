// Every expectation here was worked out by hand from a shape's layers and the coordinates of its drawing.

#include "Paint.h"
#include "effects/Stack.h"

namespace zepta::test {
namespace {

// Brightness comes first here and contrast second, so grey(1, 1.5) changes only the contrast.
constexpr ColorSetting grey(double brightness = 1, double contrast = 1)
{
    return {.saturation = 0, .contrast = contrast, .brightness = brightness};
}

/// The point and its three mirror images all show the same point of the photo.
std::vector<Probe> fourWays(QPointF at, QPointF from, const ColorSetting& setting = {})
{
    const double x = at.x(), y = at.y();
    return {{{x, y}, from, setting},
            {{1 - x, y}, from, setting},
            {{x, 1 - y}, from, setting},
            {{1 - x, 1 - y}, from, setting}};
}

TEST(LayerTables, Space)
{
    // The inner copy is drawn at 0.82 of its size, so (0.7, 0.6) reads 0.5 + 0.2 / 0.82 = 0.744
    // and 0.5 + 0.1 / 0.82 = 0.622. The spot at (0.2, 0.62) lies on a copy of the same size that
    // is mirrored as well: 0.5 + 0.3 / 0.82 = 0.866.
    expectProbes("Effect_5", portrait,
                 {
                     {{.05, .1}, {.05, .1}, {.saturation = .3}, .3},
                     {{.95, .1}, {.05, .1}, {.saturation = .3}, .3},
                     {{.7, .6}, {.744, .622}, {}, .4},
                     {{.2, .62}, {.866, .646}},
                 });
    // On a square the copy is larger, at 0.9: 0.5 + 0.3 / 0.9 = 0.833.
    expectProbes("Effect_5", square, {{{.2, .65}, {.833, .667}}});
}

TEST(LayerTables, Fold)
{
    expectProbes("Effect_8", portrait, fourWays({.075, .3}, {.075, .3}, {.saturation = 1.2}));
    expectProbes("Effect_8", portrait, {{{.94, .7}, {.94, .7}, {.saturation = .2}}});
    // This point read the upper half on the portrait, as the third of the four ways; on a square
    // it shows the pale ground.
    expectProbes("Effect_8", square, {{{.075, .7}, {.075, .7}, {.saturation = .2}}});
}

// The colour where three triangles overlap follows the usual formula of hard light: 0.35 x 0.35 =
// 0.1225, then 1 - 2 x (1 - 0.1225) x (1 - 0.65) = 0.386, and 0.386 x 255 = 98. This works because
// the red of codedPhoto is the fraction of the width.
TEST(LayerTables, OptimistSkitAndPoser)
{
    expectProbes("Effect_12", portrait, fourWays({.4, .1}, {.4, .1}));
    expectProbes("Effect_12", portrait, fourWays({.1, .4}, {.1, .6}));
    expectProbes("Effect_11", portrait,
                 {
                     {{.05, .4}, {.05, .4}},
                     {{.95, .4}, {.05, .4}},
                     {{.3, .1}, {.3, .9}},
                     {{.7, .1}, {.3, .9}},
                 });
    // Three triangles overlap here. In red: 0.35 x 0.35 under a hard light of 0.65 gives 0.386.
    EXPECT_LE(distance(Rendering("Effect_11", codedPhoto(portrait)).at({.35, .5}), qRgb(98, 64, 65)), 3);
    expectProbes("Effect_25", portrait, fourWays({.2, .05}, {.7, .95}, {.saturation = 1.3}));
    expectProbes("Effect_25", portrait, {{{.08, .2}, {.08, .2}, grey(1, 1.1)}});
}

TEST(LayerTables, Cream)
{
    // Where the first scoop lies alone: its own colour over the grey, and then the photo multiplied in.
    expectSpots("Effect_41", portrait,
                {
                    {.25, .42, photo(.739, .554, grey(1, 1.5)).under(0xFF5C8A, .8).times(photo(.25, .42).rgb)},
                    {.165, .4, photo(.969, .5, grey(1, 1.5)).under(0xFF5C8A, .8)}, // the sum spares its edge
                    {.1, .7, photo(.1, .7, grey(1.2, 1.1))},
                });
}

TEST(LayerTables, Aurora)
{
    const ColorSetting ground{.saturation = .8, .contrast = 1.1};
    expectProbes("Effect_42", portrait,
                 {
                     {{.1, .3}, {.1, .3}, ground},
                     {{.5, .1}, {.5, .1}, ground},
                     {{.5, .76}, {.5, .24}, grey(1, 2), .35, white},
                 });
    // The tip of the top ray is at 0.15 w, but at 0.1 w on a square, where the sun is smaller.
    const auto isSun = [](QSize size, QPointF point) {
        // The point is rendered with two effect colours, and the results differ only where the sun
        // lies, so no expected colour is needed.
        const auto in = [&](QRgb color) {
            return Rendering("Effect_42", codedPhoto(size), EffectColorVO{color}).at(point);
        };
        return in(0xFF0000) != in(0x0000FF);
    };
    EXPECT_TRUE(isSun(square, {.5, .13}));
    EXPECT_FALSE(isSun(square, {.5, .55}));
    // 600 x 601 already has the larger sun's layout: 0.13 x 601 = 78 pixels lies above the tip at
    // 0.15 x 600 = 90, while 0.55 now falls on the sun.
    EXPECT_FALSE(isSun({600, 601}, {.5, .13}));
    EXPECT_TRUE(isSun({600, 601}, {.5, .55}));
}

TEST(LayerTables, Wiener)
{
    // The petals add 70 % of their colour: 0x49 of red reads as a fifth of the width.
    const std::vector<Probe> firstPair{{{.3, .35}, {.5, .35}}, {{.6, .6}, {.8, .6}}};
    // An added red of 0.7 x 73 = 51, or 0.2 of 255, looks like a spot further right in the coded
    // photo: 0.3 reads 0.5 and 0.6 reads 0.8.
    expectProbes("Effect_43", portrait, firstPair, EffectColorVO{0x490000, 0x004900});
    const std::vector<Probe> unlit{
        {{.5, .1}, {.5, .1}, grey(1, 1.3)},
        {{.7, .35}, {.7, .65}, {.saturation = .3}},
        {{.3, .65}, {.3, .35}, {.saturation = .3}},
    };
    // A black second colour adds nothing, which lays bare the view under the second pair of
    // petals.
    expectProbes("Effect_43", portrait, unlit, EffectColorVO{0x490000, 0x000000});

    // On a black photo only the added light is left: 0.7 x 0x49 is 0x33 in green.
    const Rendering lit("Effect_43", plainPhoto(portrait, Qt::black), EffectColorVO{0x490000, 0x004900});
    for (const QPointF petal : {QPointF(.7, .35), {.3, .65}})
        EXPECT_LE(distance(lit.at(petal), 0x003300), 1);
}

TEST(LayerTables, DuoAndOhm)
{
    expectProbes("Effect_44", portrait,
                 {
                     {{.1, .1}, {.35, .1}, {.saturation = .2}, .3},
                     {{.9, .1}, {.35, .1}, {.saturation = .2}, .3},
                     {{.06, .5}, {.06, .5}, {.saturation = 1.2}},
                     {{.8, .6}, {.2, .6}, {.saturation = 1.2}},
                 });
    expectProbes("Effect_46", portrait,
                 {
                     {{.4, .1}, {.4, .9}, {}, .2},
                     {{.4, .9}, {.4, .9}},
                     {{.1, .4}, {.1, .4}, grey(1, 1.2)},
                     {{.9, .4}, {.9, .4}, grey(1, 1.2)},
                     {{.7, .55}, {.75, .5625}, {.saturation = 1.1}},
                 });
}

TEST(LayerTables, Kiebitz)
{
    constexpr QRgb dye = 0xFF0046;
    // Some spots get the dye twice, at 0.25 and then at 0.4, which leaves 0.75 x 0.6 = 0.45 of the
    // photo.
    expectSpots("Effect_47", portrait,
                {
                    {.5, .1, photo(.5, .1, grey(1.3, 1.2))},
                    {.481, .465, photo(.481, .394, {.brightness = .7}).under(dye, .25)},
                    {.389, .577, photo(.625, .577).under(dye, .25).under(dye, .4)},
                    {.726, .592, photo(.726, .392).under(dye, .25)},
                    {.882, .44, photo(.118, .685, {.brightness = .7}).under(dye, .25).under(0xFFC400, .7)},
                    {.415, .726, photo(.415, .274, {.brightness = .9}).under(dye, .25)},
                    {.256, .62, photo(.256, .37).under(dye, .25)},
                    {.632, .359, photo(.382, .359, {.brightness = .7}).under(dye, .25).under(dye, .4)},
                });
}

TEST(LayerTables, StijlAndJazz)
{
    expectProbes("Effect_48", portrait,
                 {
                     {{.13, .08}, {.87, .08}, {}, .2},
                     {{.3, .36}, {.211, .325}, grey()},
                     {{.5, .55}, {.588, .486}, grey(1.2)},
                     {{.7, .2}, {.3, .2}, grey()},
                 });
    // The spots walk inwards from x = 0.87 to 0.55 over ever smaller copies. At 0.71 half size
    // reads 0.5 + 0.21 / 0.5 = 0.92, at 0.63 a mirrored copy of 0.3125 reads 0.5 - 0.13 / 0.3125 =
    // 0.084, and at 0.55 a quarter size reads 0.7.
    expectProbes("Effect_50", portrait,
                 {
                     {{.87, .5}, {.87, .5}, grey(.8)},
                     {{.79, .5}, {.21, .5}, grey(1.2)},
                     {{.71, .5}, {.92, .5}, grey(.7)},
                     {{.63, .5}, {.084, .5}, grey(1.2)},
                     {{.55, .53}, {.7, .62}, grey(1.2)},
                 });
}

TEST(LayerTables, Berserker)
{
    // All but the faces lie under a veil of 45 % that belongs to no part, and so takes a share of every shade.
    const auto inTheCut = [](const Paint& paint, double first = .18, double last = .27) {
        // The defaults are shades of 0.4, 0.2 and 0.6 times the veil's 0.45, that is 0.18, 0.09
        // and 0.27. A call that passes 0.4 or 0.6 stands where that shade has its full strength.
        return paint.under(black, first).under(white, .09).under(black, last);
    };
    const auto face = [](double u, double v) { return photo(u, v, {.contrast = 1.2}).under(white, .2); };
    const auto ground = [](double u, double v) { return photo(u, v, {.saturation = .3}).under(black, .3); };
    expectSpots("Effect_52", portrait,
                {
                    {.084, .5, inTheCut(photo(.916, .5), .4)},
                    {.838, .373, inTheCut(ground(.838, .373).under(black, .2))},
                    {.725, .305, face(.725, .555)},
                    {.444, .67, inTheCut(photo(.444, .33, grey()), .18, .6)},
                    {.444, .712, inTheCut(photo(.556, .712), .4)},
                    {.241, .5, face(.241, .5)},
                    {.444, .287, inTheCut(photo(.444, .713, grey()), .18, .6)},
                    {.444, .329, inTheCut(photo(.556, .579), .4)},
                    {.725, .694, face(.275, .694)},
                });
    // Fitted by its height, the rune is narrower.
    expectSpots("Effect_52", square, {{.09, .5, ground(.09, .5)}, {.175, .5, inTheCut(photo(.825, .5), .4)}});
}

TEST(LayerTables, RiminiAndTictac)
{
    // Each quarter holds the photo at half size, mirrored from its neighbours, so (0.1, 0.15) and
    // its mirror images read (0.2, 0.3).
    expectProbes("Effect_53", portrait, fourWays({.1, .15}, {.2, .3}));
    expectProbes("Effect_53", portrait,
                 {
                     {{.15, .5}, {.85, .5}, grey(.7, 1.3)},
                     {{.45, .47}, {.55, .47}, grey(1.2)},
                     {{.55, .53}, {.45, .53}, grey(.7, 1.3)},
                     {{.85, .5}, {.15, .5}, grey(1.2)},
                 });
    // The marks read the photo 0.1 of the height off their place: y = 0.2 reads 0.3. The view at
    // (0.4, 0.68) is turned by half as well: 1 - 0.68 + 0.1 = 0.42.
    expectProbes("Effect_55", portrait,
                 {
                     {{.9, .5}, {.1, .5}, {.saturation = .7}, .1},
                     {{.4, .2}, {.4, .3}, {}, .3, white},
                     {{.4, .68}, {.6, .42}, {}, .3, white},
                     {{.26, .5}, {.26, .4}, grey(), .3, 0x001060},
                     {{.45, .83}, {.45, .83}, grey(), .3, 0xFF0046},
                 });
}

// The copies are a third of the photo in size. The moon at 0.375 reads (0.375 - 0.2475) x 3 =
// 0.383, and the one at 0.875, three rows below the first, reads (0.875 - 0.7425) x 3 = 0.398. The
// moons are 0.25 apart, so the reading creeps on by 0.0075 from row to row.
TEST(LayerTables, CancanAndSpring)
{
    // Four rows, whose copies are 0.2475 h apart; the full moons are the third in each.
    expectProbes("Effect_58", portrait,
                 {
                     {{.333, .25}, {.667, .25}, grey()},
                     {{.9, .125}, {.7, .375}, grey(1, 1.2), .3, 0xFFF0B4},
                     {{.9, .375}, {.3, .383}, grey(1, 1.2), .3, 0xFFF0B4},
                     {{.9, .875}, {.3, .398}, grey(1, 1.2), .3, 0xFFF0B4},
                 });
    // At a height of 190 pixels no moon covers this spot, and the grey ground shows.
    expectProbes("Effect_58", {600, 190}, {{{.9, .5}, {.9, .5}, grey()}});
    expectProbes("Effect_60", portrait,
                 {
                     {{.1, .2}, {.1, .2}, {.brightness = 1.15}},
                     {{.9, .2}, {.1, .2}},
                     {{.22, .56}, {.838, .616}, grey(1.15), .25, white},
                     {{.78, .56}, {.838, .616}, grey(.9), .25},
                     {{.51, .7}, {.512, .704}, grey(1, 1.3)},
                 });
}

TEST(LayerTables, UnlistedWithPlainMasks)
{
    expectProbes("Effect_1", portrait,
                 {{{.55, .55}, {.333, .667}}, {{.05, .06}, {.091, .1}, {.saturation = .2}, .2, white}});
    expectProbes("Effect_4", portrait,
                 {{{.1, .1}, {.9, .1}}, {{.7, .6}, {.744, .622}, {.saturation = .3}, .1, 0x999999}});
    expectProbes("Effect_7", portrait, {{{.925, .5}, {.972, .5}}, {{.725, .5}, {.95, .5}}});
    expectProbes("Effect_9", portrait, {{{.1, .4}, {.1, .4}}, {{.3, .1}, {.7, .1}, {.brightness = .8}}});
    expectProbes("Effect_49", portrait, {{{.04, .3}, {.96, .3}, {.saturation = .75}}, {{.12, .3}, {.12, .3}}});
    // With a share of 1 the colour hides the photo, so the first probe can leave its point and
    // setting empty.
    expectProbes("Effect_6", portrait, {{{.4, .3}, {}, {}, 1, 0xFF0000}, {{.4, .75}, {.4, .75}}});

    // The upright triangle alone, the upturned one alone, and both.
    const auto ground = [](double u, double v) { return photo(u, v, {.saturation = .6}); };
    const auto darkened = [&](double u, double v) { return ground(u, v).times(photo(u, v, {.saturation = .1}).rgb); };
    // The upright triangle multiplies and the upturned one adds. At (0.48, 0.5) the product has to
    // be formed first, since multiplying last would darken the added light as well.
    expectSpots("Effect_2", portrait,
                {
                    {.3, .8, darkened(.3, .8)},
                    {.3, .2, ground(.3, .2).plus(photo(.7, .2, grey(1, 1.2)).rgb)},
                    {.48, .5, darkened(.48, .5).plus(photo(.52, .5, grey(1, 1.2)).rgb)},
                });
    expectSpots("Effect_3", portrait, {{.3, .8, ground(.3, .8).inverted()}});
}

TEST(LayerTables, UnlistedWithDrawings)
{
    expectProbes("Effect_0", portrait, {{{.95, .1}, {.05, .1}}, {{.55, .3}, {.4375, .266}}, {{.55, .5}, {.229, .75}}});
    expectProbes("Effect_10", portrait, {{{.4, .55}, {.6, .55}}, {{.6, .55}, {.6, .55}, {.saturation = 1.6}, .2}});
    // This copy is enlarged by 1.07 from the top left corner: 0.875 / 1.07 = 0.818 and 0.917 /
    // 1.07 = 0.857.
    expectProbes("Effect_45", portrait, {{{.875, .917}, {.818, .857}, {}, .1, white}, {{.75, .833}, {.75, .833}}});
    // The three copies are whole, half and 0.4 in size, and the first and third are mirrored: 0.5
    // + 0.05 / 0.4 = 0.625.
    expectProbes(
        "Effect_51", portrait,
        {{{.2, .5}, {.8, .5}, grey(1.2)}, {{.7, .5}, {.9, .5}, grey(1.2)}, {{.45, .5}, {.625, .5}, grey(1.2)}});
    // The third probe lies on a copy enlarged by 1.4 from the top left corner: 0.3 / 1.4 = 0.214
    // and 0.5 / 1.4 = 0.357.
    expectProbes("Effect_54", portrait,
                 {
                     {{.1, .9}, {.1, .1}, grey(1, 1.2)},
                     {{.5, .3}, {.5, .719}, grey(1, 1.2)},
                     {{.3, .5}, {.214, .357}, {.saturation = 1.2}},
                     {{.7, .8}, {.786, .236}},
                 });
    expectProbes("Effect_56", portrait,
                 {{{.01, .5}, {.01, .5}, grey(1, 1.5)}, {{.18, .1}, {.18, .1}}, {{.29, .1}, {.29, .1}, grey(.5)}});
    expectProbes("Effect_57", portrait, {{{.02, .5}, {.02, .5}, grey()}, {{.3, .1}, {.7, .1}, {}, .6, 0xE8A33C}});
    expectProbes("Effect_59", portrait,
                 {
                     {{.95, .5}, {.3, .5}, grey()},
                     {{.165, .5}, {.415, .5}, grey(1.5)},
                     {{.765, .5}, {.485, .5}, {.contrast = 1.3}},
                     {{.6, .4}, {.655, .345}},
                 });
}

} // namespace
} // namespace zepta::test
