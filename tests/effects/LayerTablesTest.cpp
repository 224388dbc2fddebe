// Every expectation here was worked out by hand from a shape's layers and the coordinates of its drawing.

#include "Rendering.h"

namespace zepta::test {
namespace {

constexpr QRgb white = 0xFFFFFF;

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
    expectProbes("Effect_5", portrait,
                 {
                     {{.05, .1}, {.05, .1}, {.saturation = .3}, .3},
                     {{.95, .1}, {.05, .1}, {.saturation = .3}, .3},
                     {{.7, .6}, {.744, .622}, {}, .4},
                     {{.2, .62}, {.866, .646}},
                 });
    expectProbes("Effect_5", square, {{{.2, .65}, {.833, .667}}});
}

TEST(LayerTables, Fold)
{
    expectProbes("Effect_8", portrait, fourWays({.075, .3}, {.075, .3}, {.saturation = 1.2}));
    expectProbes("Effect_8", portrait, {{{.94, .7}, {.94, .7}, {.saturation = .2}}});
    expectProbes("Effect_8", square, {{{.075, .7}, {.075, .7}, {.saturation = .2}}});
}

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
    const Rendering cream("Effect_41", codedPhoto(portrait));
    const QPointF scoop{.25, .42};
    const QRgb under = Probe{{}, {.66, .53}, grey(1, 1.5)}.expected();
    const auto channel = [&](int (*of)(QRgb)) {
        return qRound((.2 * of(under) + .8 * of(0xFF5C8A)) * of(codeAt(scoop)) / 255);
    };
    EXPECT_LE(distance(cream.at(scoop), qRgb(channel(qRed), channel(qGreen), channel(qBlue))), 4);
    EXPECT_LE(distance(cream.at({.1, .7}), Probe{{}, {.1, .7}, grey(1.2, 1.1)}.expected()), 3);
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
        const auto in = [&](QRgb color) {
            return Rendering("Effect_42", codedPhoto(size), EffectColorVO{color}).at(point);
        };
        return in(0xFF0000) != in(0x0000FF);
    };
    EXPECT_TRUE(isSun(square, {.5, .13}));
    EXPECT_FALSE(isSun(square, {.5, .55}));
    EXPECT_FALSE(isSun({600, 601}, {.5, .13}));
    EXPECT_TRUE(isSun({600, 601}, {.5, .55}));
}

TEST(LayerTables, Wiener)
{
    // The petals add 70 % of their colour: 0x49 of red reads as a fifth of the width.
    const std::vector<Probe> firstPair{{{.3, .35}, {.5, .35}}, {{.6, .6}, {.8, .6}}};
    expectProbes("Effect_43", portrait, firstPair, EffectColorVO{0x490000, 0x004900});
    const std::vector<Probe> unlit{
        {{.5, .1}, {.5, .1}, grey(1, 1.3)},
        {{.7, .35}, {.7, .65}, {.saturation = .3}},
        {{.3, .65}, {.3, .35}, {.saturation = .3}},
    };
    expectProbes("Effect_43", portrait, unlit, EffectColorVO{0x490000, 0x000000});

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
    expectProbes("Effect_47", portrait,
                 {
                     {{.5, .1}, {.5, .1}, grey(1.3, 1.2)},
                     {{.35, .467}, {.35, .396}, {.brightness = .7}},
                     {{.405, .361}, {.609, .361}},
                     {{.737, .557}, {.737, .357}},
                     {{.885, .457}, {.115, .668}, {.brightness = .7}},
                     {{.545, .635}, {.545, .365}, {.brightness = .9}},
                     {{.234, .714}, {.234, .464}},
                     {{.633, .343}, {.383, .343}, {.brightness = .7}},
                 });
}

TEST(LayerTables, StijlAndJazz)
{
    expectProbes("Effect_48", portrait,
                 {
                     {{.6, .9}, {.4, .9}, {}, .2},
                     {{.3, .36}, {.211, .325}, grey()},
                     {{.5, .55}, {.588, .486}, grey(1.2)},
                     {{.7, .2}, {.3, .2}, grey()},
                 });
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
    expectProbes("Effect_52", portrait,
                 {
                     {{.114, .5}, {.886, .5}, {}, .4},
                     {{.738, .413}, {.738, .413}, {.saturation = .3}, .44},
                     {{.685, .313}, {.685, .563}, {.contrast = 1.2}, .2, white},
                     {{.452, .659}, {.452, .341}, grey(), .6},
                     {{.452, .714}, {.548, .714}, {}, .4},
                     {{.256, .5}, {.256, .5}, {.contrast = 1.2}, .2, white},
                     {{.452, .286}, {.452, .714}, grey(), .6},
                     {{.452, .341}, {.548, .591}, {}, .4},
                     {{.685, .687}, {.315, .687}, {.contrast = 1.2}, .2, white},
                 });
    // Fitted by its height, the rune is narrower.
    expectProbes("Effect_52", square, {{{.09, .5}, {.09, .5}, {.saturation = .3}, .3}, {{.2, .5}, {.8, .5}, {}, .4}});
}

TEST(LayerTables, RiminiAndTictac)
{
    expectProbes("Effect_53", portrait, fourWays({.1, .15}, {.2, .3}));
    expectProbes("Effect_53", portrait,
                 {
                     {{.15, .5}, {.85, .5}, grey(.7, 1.3)},
                     {{.45, .47}, {.55, .47}, grey(1.2)},
                     {{.55, .53}, {.45, .53}, grey(.7, 1.3)},
                     {{.85, .5}, {.15, .5}, grey(1.2)},
                 });
    expectProbes("Effect_55", portrait,
                 {
                     {{.9, .5}, {.1, .5}, {.saturation = .7}, .1},
                     {{.4, .2}, {.4, .3}},
                     {{.4, .68}, {.6, .42}},
                     {{.45, .37}, {.45, .53}, grey(), .3, 0xFFC400},
                     {{.45, .83}, {.45, .83}, grey(), .3, 0xFFC400},
                 });
}

TEST(LayerTables, CancanAndSpring)
{
    // Four rows, whose copies are 0.2475 h apart; the full moons are the third in each.
    expectProbes("Effect_58", portrait,
                 {
                     {{.333, .25}, {.667, .25}, grey()},
                     {{.9, .125}, {.7, .375}, grey(1, 1.2), .3, 0xFFE27A},
                     {{.9, .375}, {.3, .383}, grey(1, 1.2), .3, 0xFFE27A},
                     {{.9, .875}, {.3, .398}, grey(1, 1.2), .3, 0xFFE27A},
                 });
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
    expectProbes("Effect_6", portrait, {{{.4, .3}, {}, {}, 1, 0xFF0000}, {{.4, .75}, {.4, .75}}});
    const QRgb inverted = Rendering("Effect_3", codedPhoto(portrait)).at({.3, .8});
    EXPECT_LE(distance(~inverted, Probe{{}, {.3, .8}, {.saturation = .6}}.expected()), 3);
}

TEST(LayerTables, UnlistedWithDrawings)
{
    expectProbes("Effect_0", portrait, {{{.95, .1}, {.05, .1}}, {{.55, .3}, {.4375, .266}}, {{.55, .5}, {.229, .75}}});
    expectProbes("Effect_10", portrait, {{{.4, .55}, {.6, .55}}, {{.6, .55}, {.6, .55}, {.saturation = 1.6}, .2}});
    expectProbes("Effect_45", portrait, {{{.875, .917}, {.818, .857}, {}, .1, white}, {{.75, .833}, {.75, .833}}});
    expectProbes(
        "Effect_51", portrait,
        {{{.2, .5}, {.8, .5}, grey(1.2)}, {{.7, .5}, {.9, .5}, grey(1.2)}, {{.45, .5}, {.625, .5}, grey(1.2)}});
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
