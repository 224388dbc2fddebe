/*
 * Renders effects by name and compares the colour at chosen points with one worked out from the
 * photo. A spot gives its place as fractions of the rendering, then the paint expected there. The
 * calls chained to photo() lay further layers on top, so their order follows the drawing from back
 * to front. Pixel figures take portrait as 600 x 800. The last test calls Rendering itself,
 * because its result depends on a seed.
 */
#include "Paint.h"
#include "effects/Stack.h"

namespace zepta::test {
namespace {

constexpr ColorSetting grey{.saturation = 0};

constexpr ColorSetting greyAt(double contrast, double brightness = 1)
{
    return {.saturation = 0, .contrast = contrast, .brightness = brightness};
}

TEST(Neverland, StrataAlternateBetweenThePhotoAndItsFlips)
{
    // The spots stay at x = 0.4, off the centre line, so that a sideways flip shows: 0.4 becomes
    // 0.6, whereas 0.5 would map to itself. At y = 0.62 both flips meet.
    expectSpots("Effect_14", portrait,
                {{0.4, 0.058, photo(0.4, 0.942)},
                 {0.4, 0.089, photo(0.4, 0.089)},
                 {0.4, 0.300, photo(0.4, 0.3)},
                 {0.4, 0.489, photo(0.6, 0.489)},
                 {0.4, 0.510, photo(0.4, 0.51)},
                 {0.4, 0.620, photo(0.6, 0.38)},
                 {0.4, 0.740, photo(0.4, 0.26)}});
}

TEST(Klotz, EachFaceHoldsItsOwnScaledCopyAndTheCubesShrinkOnASquare)
{
    // The spot at (0.27, 0.35) lies on a copy drawn at 0.7 of its size from the top left corner:
    // 0.27 / 0.7 = 0.386 and 0.35 / 0.7 = 0.5.
    expectSpots("Effect_15", portrait,
                {{0.90, 0.30, photo(0.1, 0.3)},
                 {0.45, 0.20, photo(0.4, 0.4).under(white, 0.25)},
                 {0.27, 0.35, photo(0.386, 0.5)},
                 {0.65, 0.38, photo(0.5, 0.457, {.brightness = 0.6})},
                 {0.40, 0.56, photo(0.7, 0.47).under(white, 0.25)},
                 {0.30, 0.70, photo(0.7, 0.45)},
                 {0.70, 0.70, photo(0.7, 0.45, {.brightness = 0.6})}});
    // On a square the same spot shows the photo unscaled, so the face no longer reaches it; at x =
    // 0.3 it does, and 0.3 / 0.7 = 0.429.
    expectSpots("Effect_15", square, {{0.27, 0.35, photo(0.27, 0.35)}, {0.3, 0.35, photo(0.429, 0.5)}});
}

TEST(Laurie, PlateAndDiscAreSmallerOnASquare)
{
    const ColorSetting plate = greyAt(1, 0.6);
    expectSpots(
        "Effect_16", portrait,
        {{0.03, 0.5, photo(0.03, 0.5)}, {0.05, 0.5, photo(0.05, 0.5, plate)}, {0.13, 0.5, photo(0.086, 0.473, grey)}});
    expectSpots("Effect_16", square, {{0.05, 0.5, photo(0.05, 0.5)}, {0.13, 0.5, photo(0.13, 0.5, plate)}});
    // One pixel more in height is enough for the larger plate: x = 0.05 lies on it again, though
    // it shows the bare photo on a square.
    expectSpots("Effect_16", {600, 601}, {{0.05, 0.5, photo(0.05, 0.5, plate)}});
}

TEST(Drift, WallsDriftOutwardsUnderOneClosingContrast)
{
    const auto wall = [](double u, double v, const ColorSetting& setting) {
        // The closing contrast works on the finished colour of a wall, after that wall's own
        // setting, so the two are applied in separate steps.
        return Paint{adjusted(photo(u, v, setting).rgb, {.contrast = 1.2})};
    };
    const ColorSetting pale{.saturation = 0.2};
    const ColorSetting dark{.brightness = 0.5};
    // The four outer walls read the photo a sixth nearer the centre: 0.05 + 0.167 = 0.217 and 0.95
    // - 0.167 = 0.783. The first spot lies on a copy at 0.9 of its size: 0.5 - 0.2 / 0.9 = 0.278.
    expectSpots("Effect_18", portrait,
                {{0.30, 0.25, wall(0.278, 0.222, {})},
                 {0.50, 0.05, wall(0.5, 0.217, pale)},
                 {0.50, 0.95, wall(0.5, 0.783, pale)},
                 {0.10, 0.50, wall(0.267, 0.5, dark)},
                 {0.95, 0.50, wall(0.783, 0.5, dark)}});
    expectSpots("Effect_18", square, {{0.5, 0.05, wall(0.521, 0.181, pale)}, {0.95, 0.5, wall(0.653, 0.521, dark)}});
}

TEST(Mellow, HasAsManyWavesAsFitLessOne)
{
    const auto wave = [](double y) { return Spot{0.26, y, photo(0.24, y, {.saturation = 0.8})}; };
    const auto ground = [](double y) { return Spot{0.26, y, photo(0.26, y, greyAt(5, 0.5))}; };
    // 800 / 136 is 5.88, which rounds to 6 and leaves five waves after one is taken off. From the
    // second on, the wave spots are 136 / 800 = 0.17 apart.
    expectSpots("Effect_19", portrait,
                {ground(0.09), wave(0.1), ground(0.22), wave(0.31), wave(0.48), wave(0.65), wave(0.82), ground(0.97)});
    // The pitch is 136 pixels: the first wave comes at one and a half times that.
    expectSpots("Effect_19", {600, 203}, {ground(0.3)});
    // 205 / 136 is just above 1.5 and rounds to 2, which leaves one wave; 203 / 136 rounds to 1
    // and leaves none.
    expectSpots("Effect_19", {600, 205}, {wave(0.3)});
}

TEST(Junior, EveryBubbleShowsItsOwnView)
{
    expectSpots("Effect_20", portrait,
                {{0.500, 0.400, photo(0.5, 0.4)},
                 {0.200, 0.160, photo(0.8, 0.84)},
                 {0.824, 0.190, photo(0.413, 0.695)},
                 {0.430, 0.095, photo(0.53, 0.905)},
                 {0.884, 0.350, photo(0.116, 0.45)},
                 {0.122, 0.350, photo(0.711, 0.35)},
                 {0.140, 0.510, photo(0.86, 0.51)},
                 {0.360, 0.650, photo(0.64, 0.65)},
                 {0.850, 0.510, photo(0.317, 0.51)},
                 {0.760, 0.810, photo(0.24, 0.19)},
                 {0.434, 0.865, photo(0.18, 0.575)},
                 {0.180, 0.725, photo(0.487, 0.275)},
                 {0.220, 0.900, photo(0.133, 0.585)}});
    expectSpots("Effect_20", square, {{0.73, 0.21, photo(0.29, 0.27)}, {0.27, 0.06, photo(0.27, 0.06)}});
}

TEST(Pingpong, UprightDiscsLieOnTheUpsideDownPhoto)
{
    expectSpots("Effect_22", portrait,
                {{0.5, 0.05, photo(0.5, 0.95)},
                 {0.5, 0.07, photo(0.5, 0.07, greyAt(1.1))},
                 {0.52, 0.5, photo(0.52, 0.5, greyAt(1.1))},
                 {0.5, 0.93, photo(0.5, 0.93, greyAt(1.1))}});
}

TEST(Moment, ColourBoxesLieAmongATallADarkAndALightEcho)
{
    // On the ground, x reads 0.5 plus its distance from the nearer side. So 0.05 and 0.95 both
    // read 0.55, and only the echoes laid over them differ.
    expectSpots("Effect_23", portrait,
                {{0.05, 0.90, photo(0.55, 0.9, greyAt(1.5))},
                 {0.80, 0.90, photo(0.7, 0.9, greyAt(1.5))},
                 {0.50, 0.08, photo(0.5, 0.118, greyAt(0.5))},
                 {0.05, 0.25, photo(0.55, 0.25, greyAt(1.5)).inHardLight(0x111111, 0.3)},
                 {0.95, 0.25, photo(0.55, 0.25, greyAt(1.5)).plus(white, 0.3)},
                 {0.25, 0.50, photo(0.25, 0.5, {.saturation = 1.5})}});
}

TEST(Moshi, SunAndReflectionAreNegatives)
{
    constexpr QRgb glow = 0xFF7A00;
    // The reflection gets its white veil twice, before and after the inversion. The first ends up
    // darkening and the second lightening, so the calls cannot change places: a channel of 100
    // becomes 139, 116 and then 151.
    expectSpots("Effect_24", portrait,
                {{0.1, 0.10, photo(0.1, 0.1, greyAt(1.1))},
                 {0.3, 0.59, photo(0.31, 0.586, {.contrast = 1.5}).under(glow, 0.16).under(glow, 0.16)},
                 {0.3, 0.66, photo(0.3, 0.66, greyAt(0.7)).under(white, 0.25).inverted().under(white, 0.25)},
                 {0.5, 0.17, photo(0.5, 0.17, grey).inverted(0.8)}});
}

TEST(Pax, TheCarriedColourIsAddedToABlueSign)
{
    // The glow comes from a copy of the photo at 1.1 times its size, read at 0.5 - 0.2 / 1.1 =
    // 0.318; the copy beneath it is at 1.2 and reads 0.333.
    const QRgb glow = photo(0.5, 0.318, {.colorize = carried}).rgb;
    expectSpots("Effect_26", portrait,
                {{0.1, 0.1, photo(0.9, 0.1, grey)},
                 {0.9, 0.1, photo(0.9, 0.1, grey)},
                 {0.3, 0.45, photo(0.7, 0.45, grey)},
                 {0.5, 0.3, photo(0.5, 0.333).plus(0x0000FF).plus(glow).under(0x0041AA, 0.2)}});
}

TEST(Smile, TheFaceLightsThePhotoBeneathItAndTheEyesKeepTheirInk)
{
    expectSpots("Effect_27", portrait,
                {{0.1, 0.1, photo(0.1, 0.1, grey)},
                 {0.5, 0.3, photo(0.5, 0.333, grey).plus(carried, 0.8)},
                 {0.39, 0.42, {0x111111}}});
}

TEST(Melon, TheFleshLightensThePhotoBeneathIt)
{
    const Paint flesh = photo(0.5, 0.457, {.saturation = 1.5, .contrast = 1.4});
    expectSpots("Effect_28", portrait,
                {{0.1, 0.1, photo(0.6, 0.1, grey)},
                 {0.8, 0.1, photo(0.7, 0.1, grey)},
                 {0.5, 0.47, flesh.lightened(carried).under(carried, 0.2)},
                 {0.5, 0.584, Paint{carried}.under(0x111111, 0.8)}});
}

TEST(Miami, PalmsStandOnTheBottomEdge)
{
    // y = 0.998 is pixel row 798 of 800, so a palm that ended two pixels early would fail.
    expectSpots("Effect_29", portrait,
                {{0.10, 0.10, photo(0.35, 0.1)},
                 {0.90, 0.10, photo(0.35, 0.1)},
                 {0.26, 0.998, photo(0.26, 0.998).inHardLight(carried)},
                 {0.76, 0.998, photo(0.76, 0.998).inHardLight(carried)}});
}

TEST(Zack, ShadeAndLightChangeRibbonsInTheMiddleBand)
{
    expectSpots("Effect_31", portrait,
                {{0.37, 0.167, photo(0.62, 0.833).under(black, 0.25)},
                 {0.82, 0.167, photo(0.43, 0.833).plus(white, 0.25)},
                 {0.37, 0.500, photo(0.62, 0.4).plus(white, 0.25)},
                 {0.60, 0.500, photo(0.6, 0.5)},
                 {0.82, 0.500, photo(0.43, 0.4).under(black, 0.25)},
                 {0.37, 0.833, photo(0.62, 0.167).under(black, 0.25)},
                 {0.82, 0.833, photo(0.43, 0.167).plus(white, 0.25)}});
}

TEST(Crystal, FacetsRefractAndCatchTheLight)
{
    // Refraction shows as a shift of 0.025, or 20 pixels, up or down: 0.275 reads 0.3, and 0.32
    // reads 0.295.
    expectSpots("Effect_32", portrait,
                {{0.90, 0.90, photo(0.1, 0.9)},
                 {0.42, 0.275, photo(0.42, 0.3).under(black, 0.05)},
                 {0.24, 0.32, photo(0.24, 0.295, {.brightness = 1.6})},
                 {0.76, 0.32, photo(0.76, 0.295).under(black, 0.1)},
                 {0.55, 0.50, photo(0.55, 0.5)},
                 {0.30, 0.50, photo(0.3, 0.5, {.brightness = 0.7})},
                 {0.70, 0.50, photo(0.7, 0.5, {.brightness = 1.6})}});
}

TEST(Origami, FacetsTurnAboutTheirPivotsOverTheMirroredQuarter)
{
    struct Fold {
        // The centre of the copy lies on the pivot, so the pivot moves the copy as well as turning
        // it: 312 puts it 12 pixels right of the middle.
        QPointF pivot;
        double degrees;
        double scale = 1;
    };
    const std::array<Fold, 12> folds{{{{300, 400}, 5},
                                      {{312, 400}, 7},
                                      {{300, 416}, 15},
                                      {{300, 400}, 0, 1.1},
                                      {{300, 400}, -5},
                                      {{300, 400}, 3, 0.95},
                                      {{300, 400}, -5},
                                      {{300, 400}, 5, 1.1},
                                      {{288, 400}, 2},
                                      {{288, 400}, -10},
                                      {{300, 400}, -5, 1.1},
                                      {{300, 400}, -5}}};
    std::array<QPointF, 3> sail{{{0.17, -0.5}, {0.45, -0.79}, {0.5, -0.17}}}; // in half sizes of the windmill

    const Paint corner = photo(0.02, 0.54, {.contrast = 0.8});
    std::vector<Spot> spots{{0.02, 0.04, corner}, {0.98, 0.04, corner}, {0.02, 0.96, corner}, {0.98, 0.96, corner}};
    for (std::size_t i = 0; i < folds.size(); ++i) {
        QPointF& facet = sail[i % 3];
        const QPointF at = QPointF(0.5, 0.5) + 0.475 * facet;
        // This undoes the fold: measure from the pivot, turn back, divide by the scale; the photo
        // is then read from its own centre. The first facet lies at (348.45, 210) pixels, which is
        // (48.45, -190) from its pivot. Turned back by 5 degrees that is (31.7, -193.5), which
        // reads (0.553, 0.258).
        const QPointF from =
            QTransform().rotate(-folds[i].degrees).map(QPointF(600 * at.x(), 800 * at.y()) - folds[i].pivot) /
            folds[i].scale;
        const Paint view = photo(0.5 + from.x() / 600, 0.5 + from.y() / 800);
        spots.push_back({at.x(), at.y(), std::array{view.under(black, 0.2), view, view.plus(white, 0.2)}[i % 3]});
        // The quarter turn is made in half sizes, before width and height stretch it, and is
        // written back through the reference, so the folds have to stay in the order of the sails.
        facet = {-facet.y(), facet.x()}; // on to the next sail
    }
    expectSpots("Effect_33", portrait, spots);
}

TEST(Volte, EachBoxTurnsAQuarterFurtherAboutAPivotMeasuredInHeights)
{
    // Each box turns the probe back about the centre and then reads 60 pixels lower, 0.05 of the
    // height. (0.8, 0.467) is (120, -40) pixels from the centre; a quarter turn back gives (-40,
    // -120), and 60 down gives (-40, -60), which is (0.4, 0.45).
    expectSpots("Effect_34", {400, 1200},
                {{0.50, 0.300, photo(0.5, 0.3, {.saturation = 0.8, .brightness = 0.8})},
                 {0.45, 0.417, photo(0.45, 0.467)},
                 {0.80, 0.467, photo(0.4, 0.45)},
                 {0.45, 0.583, photo(0.55, 0.467)},
                 {0.20, 0.467, photo(0.6, 0.45)}});
}

TEST(Loop, FramesGainContrastInwardsAndTheSignInverts)
{
    // The copies shrink inwards to 0.95, 0.8 and 0.65 of the full size: x = 0.16 reads 0.5 - 0.34
    // / 0.8 = 0.075. The sign lies on the last copy.
    expectSpots("Effect_35", portrait,
                {{0.02, 0.2, photo(0.02, 0.2, greyAt(0.4))},
                 {0.08, 0.2, photo(0.058, 0.184, greyAt(0.75)).under(black, 0.12)},
                 {0.16, 0.2, photo(0.075, 0.125, grey).under(black, 0.08)},
                 {0.23, 0.5, photo(0.085, 0.5, greyAt(1.25))},
                 {0.25, 0.5, photo(0.115, 0.5, greyAt(1.25)).inverted()}});
}

TEST(Agents, PairsAndSingleEyesAlternateUnlessThePhotoIsTooLow)
{
    const auto pupil = [](double x, double y) { return Spot{x, y, photo(x, y, greyAt(2)).under(black, 0.3)}; };
    const auto open = [](double x, double y) { return Spot{x, y, photo(x, y, {.brightness = 1.2})}; };
    expectSpots("Effect_36", portrait,
                {pupil(0.275, 0.196),
                 open(0.338, 0.196),
                 open(0.1, 0.399),
                 pupil(0.5, 0.399),
                 pupil(0.725, 0.601),
                 pupil(0.5, 0.804),
                 open(0.275, 0.95),
                 {0.15, 0.601, photo(0.15, 0.601, greyAt(2)).under(white, 0.3)}});
    // At a height of 269 pixels there is no row of eyes here and at 271 there is one, so the same
    // spot changes from open photo to pupil.
    expectSpots("Effect_36", {600, 269}, {open(0.275, 0.5)});
    expectSpots("Effect_36", {600, 271}, {pupil(0.275, 0.5)});
}

TEST(Shizzle, StripsLieOnALargerGreyCopy)
{
    expectSpots(
        "Effect_37", portrait,
        {{0.01, 0.5, photo(0.01, 0.5)}, {0.99, 0.5, photo(0.99, 0.5)}, {0.90, 0.6, photo(0.874, 0.583, greyAt(1.5))}});
}

TEST(Elements, WindowsHoldHalfSizeAndQuarterTurnedCopies)
{
    const ColorSetting hard{.contrast = 1.5};
    // Going down a side window moves the reading sideways, from 0.478 to 0.522, which shows the
    // quarter turn.
    expectSpots("Effect_39", portrait,
                {{0.10, 0.10, photo(0.35, 0.1, greyAt(1.1, 1.2))},
                 {0.90, 0.10, photo(0.35, 0.1, greyAt(1.1, 1.2))},
                 {0.45, 0.30, photo(0.4, 0.9)},
                 {0.45, 0.70, photo(0.4, 0.25)},
                 {0.20, 0.45, photo(0.478, 0.525, hard)},
                 {0.20, 0.55, photo(0.522, 0.525, hard)},
                 {0.80, 0.45, photo(0.522, 0.525, hard)},
                 {0.80, 0.55, photo(0.478, 0.525, hard)}});
}

TEST(Pane, OnlyThePointerKeepsThePhotosColour)
{
    const Paint behindTwoWindows = photo(0.5, 0.646).under(white, 0.2).under(white, 0.4);
    expectSpots("Effect_40", portrait,
                {{0.50, 0.05, photo(0.5, 0.05, grey)},
                 {0.11, 0.36, photo(0.11, 0.36, grey).under(white, 0.2)},
                 {0.89, 0.48, photo(0.89, 0.48, grey).under(white, 0.4)},
                 {0.50, 0.646, behindTwoWindows.inHardLight(carried, 0.8).under(carried, 0.2)},
                 // The outline of the pointer, on its left edge, is not faded with the pointer.
                 {0.4158, 0.59, Paint{carried}}});
}

TEST(UnlistedEffects, StrataFaceKaleidoscopeAndDotsShowTheirViews)
{
    expectSpots("Effect_13", portrait,
                {{0.4, 0.089, photo(0.4, 0.089).times(photo(0.6, 0.089).rgb)},
                 {0.4, 0.058, photo(0.4, 0.058).times(photo(0.4, 0.058, {.brightness = 1.4}).rgb)},
                 {0.4, 0.300, photo(0.4, 0.3).under(white, 0.3)},
                 {0.4, 0.489, photo(0.667, 0.568, grey)},
                 {0.4, 0.670, photo(0.4, 0.33)}});
    expectSpots("Effect_21", portrait,
                {{0.15, 0.5, photo(0.85, 0.5, {.saturation = 2})},
                 {0.35, 0.4, photo(0.35, 0.6, grey)},
                 {0.65, 0.4, photo(0.35, 0.6, grey)},
                 {0.40, 0.57, photo(0.4, 0.43, {.contrast = 2})},
                 {0.40, 0.65, photo(0.6, 0.35, {.contrast = 1.5})}});
    const Paint upright = photo(0.1, 0.2);
    const Paint level = photo(0.7, 0.6);
    expectSpots("Effect_30", portrait,
                {{0.4, 0.2, upright},
                 {0.6, 0.2, upright},
                 {0.4, 0.8, upright},
                 {0.6, 0.8, upright},
                 {0.2, 0.4, level},
                 {0.2, 0.6, level},
                 {0.8, 0.4, level},
                 {0.8, 0.6, level}});
    // Six rows of 81 pixels, 108 apart, from y = 89.
    expectSpots("Effect_38", portrait,
                {{0.12, 0.16, photo(0.12, 0.16, {.brightness = 1.2})},
                 {0.12, 0.23, photo(0.117, 0.223, {.contrast = 1.5})},
                 {0.88, 0.84, photo(0.88, 0.84, {.brightness = 1.2})}});
}

TEST(UnlistedEffects, ThePrintLeansEitherWayByChance)
{
    // 320 pixels above the centre, two degrees move the photo 12 pixels to one side.
    int left = 0;
    int right = 0;
    constexpr int renders = 12;
    for (int seed = 0; seed < renders; ++seed) {
        // The spot at 0.1 reads 0.07, so the photo is shrunk to 0.4 / 0.43 = 0.93, and 320 pixels
        // of the picture are 344 of the photo. 344 times the sine of two degrees is 12, or 0.02 of
        // the width.
        const QRgb shown = Rendering("Effect_17", codedPhoto(portrait), {}, seed).at({0.5, 0.1});
        left += distance(shown, codeAt({0.52, 0.07})) <= 2;
        right += distance(shown, codeAt({0.48, 0.07})) <= 2;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // A render that leaned by another amount would match neither reading and lower the sum.
    EXPECT_EQ(left + right, renders);
}

} // namespace
} // namespace zepta::test
