/*
 * Builds facet shapes of 200 x 100 pixels and asks each facet's parent which child lies under a
 * point, so an accessor that returns the wrong facet is caught. A last test holds the mosaic to
 * its number of children and its bounds.
 */
#include "effects/facets/Pyramid.h"
#include "effects/facets/Sandwatch.h"
#include "effects/facets/TrianglePattern.h"
#include "effects/facets/TrianglePattern2.h"
#include "effects/facets/Triangulator.h"

#include <gtest/gtest.h>

namespace zepta {
namespace {

TEST(Facets, LieWhereTheirNamesSay)
{
    const auto wedges = make<TrianglePattern2>(0, 0, 0, 0, 200, 100, 1);
    const auto overlaps = make<TrianglePattern>(0, 0, 0, 0, 200, 100, 1);
    const auto kite = make<Pyramid>(0, 0, 200, 100, 1);
    const auto hourglass = make<Sandwatch>(200, 100, 1);
    // Paired points lie close to either side of a centre line, such as y = 40 and 60 about 50, so
    // two swapped neighbours would fail.
    const std::vector<std::pair<Ref<Node>, QPointF>> cases{
        {wedges->leftTop(), {10, 40}},      {wedges->leftBottom(), {10, 60}},
        {wedges->rightTop(), {190, 40}},    {wedges->rightBottom(), {190, 60}},
        {wedges->topLeft(), {90, 10}},      {wedges->topRight(), {110, 10}},
        {wedges->bottomLeft(), {90, 90}},   {wedges->bottomRight(), {110, 90}},
        {overlaps->left(), {5, 50}},        {overlaps->right(), {195, 50}},
        {overlaps->topLeft(), {50, 5}},     {overlaps->topRight(), {150, 5}},
        {overlaps->bottomLeft(), {50, 95}}, {kite->left(), {2, 70}},
        {kite->right(), {198, 70}},         {overlaps->bottomRight(), {150, 95}},
        {hourglass->top(), {100, 45}},      {hourglass->bottom(), {100, 55}},
    };
    for (const auto& [facet, point] : cases)
        EXPECT_EQ(facet->parent()->hitTest(point), facet.get()) << point.x() << ", " << point.y();
}

TEST(Triangulator, ReachesPastTheEdges)
{
    const Triangulator mosaic(500, 725, 10);
    EXPECT_EQ(mosaic.children().size(), 165U);
    // It runs from -25 to 550 across and from 0 to 750 down, past the 500 x 725 asked for on three
    // sides.
    EXPECT_EQ(mosaic.bounds(), QRectF(-25, 0, 575, 750));
}

} // namespace
} // namespace zepta
