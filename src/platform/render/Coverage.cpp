/*
 * Records which samples of each pixel a shape covers, row by row, as steps: the samples of a step
 * hold from its x up to the next step. Outlines become steps by sweeping their edge crossings from
 * left to right while counting windings. Two coverages combine by merging their steps with a
 * bitwise operation. Rows are built from top to bottom and each is closed with endRow(), even
 * without steps, as row() finds them by index.
 */
#include "platform/render/Coverage.h"

#include <climits>
#include <numbers>
#include <numeric>

namespace zepta::compositing {

namespace {

/// Where in the pixel the sample of each line lies. Golden-ratio steps spread them evenly for edges of any slope.
constexpr auto sampleOffsets = [] {
    std::array<double, samplesPerPixel> offsets{};
    for (int line = 0; line < samplesPerPixel; ++line) {
        const double turns = (line + 0.5) * std::numbers::phi;
        offsets[line] = turns - static_cast<int>(turns);
    }
    return offsets;
}();

/// An edge passes just left of these samples of pixel `x`.
struct Crossing {
    int x;
    Samples samples;
    int winding;
};

void addCrossings(std::vector<Crossing>& crossings, const Outline::Edge& edge, int y, const QRect& area)
{
    const int topLine = y * samplesPerPixel;
    // The end line is exclusive, so where one edge ends and the next begins, the line counts once.
    const int endLine = std::min(edge.endLine, topLine + samplesPerPixel);
    // Samples are merged only into crossings from here on, since another edge at the same pixel
    // may wind the other way.
    const std::size_t start = crossings.size();
    for (int line = std::max(edge.firstLine, topLine); line < endLine; ++line) {
        // Finds the first pixel whose sample lies right of the edge. For an edge at 5.3 and an
        // offset of 0.809, 4.491 + 1 gives pixel 5, whose sample is at 5.809. Crossings left of
        // the area are moved to its border, not dropped, because their winding still holds inside;
        // those beyond the right end land just outside.
        const double x = edge.x + (line - edge.firstLine) * edge.xPerLine - sampleOffsets[line - topLine];
        const int pixel = static_cast<int>(std::clamp<double>(x + 1, area.left(), area.right() + 1));
        const Samples sample = Samples{1} << (line - topLine);
        // A steep edge goes to and fro between two pixels, so the last two crossings are worth a look.
        const std::size_t own = crossings.size() - start;
        if (own > 0 && crossings.back().x == pixel)
            crossings.back().samples |= sample;
        else if (own > 1 && crossings.end()[-2].x == pixel)
            crossings.end()[-2].samples |= sample;
        else
            crossings.push_back({pixel, sample, edge.winding});
    }
}

/// The winding number of every sample, while a row is swept from left to right.
class Windings {
public:
    /// Bit-sliced: plane n holds bit n of all the numbers, so one ripple adds to all samples at once.
    void add(const Crossing& crossing)
    {
        // Adding carries on where a bit has turned to 0, subtracting borrows where it has turned
        // to 1. Six planes count modulo 64, so -1 is held as 63: still odd, and not zero.
        Samples carry = crossing.samples;
        for (Samples& plane : _planes) {
            plane ^= carry;
            carry &= crossing.winding > 0 ? ~plane : plane;
        }
    }

    Samples odd() const { return _planes[0]; }
    Samples nonZero() const { return std::accumulate(_planes.begin(), _planes.end(), Samples{0}, std::bit_or()); }

private:
    std::array<Samples, 6> _planes{};
};

} // namespace

Coverage::Coverage(const QRect& area) : _area(area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        addStep(area.left(), allSamples);
        // QRect::right() is the last pixel inside, so cover ends one further: pixels 10 to 19 give
        // steps at 10 and 20.
        addStep(area.right() + 1, 0);
        endRow();
    }
}

Coverage::Coverage(const QRect& area, const Outline& outline) : _area(area)
{
    const auto crosses = [](const Outline::Edge& edge, int top, int bottom) {
        return edge.endLine > top * samplesPerPixel && edge.firstLine < (bottom + 1) * samplesPerPixel;
    };
    std::vector<Outline::Edge> edges;
    std::ranges::copy_if(outline.edges, std::back_inserter(edges),
                         [&](const auto& edge) { return crosses(edge, area.top(), area.bottom()); });

    std::vector<Crossing> crossings;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        crossings.clear();
        for (const auto& edge : edges) {
            if (crosses(edge, y, y))
                addCrossings(crossings, edge, y, area);
        }
        // The order among equal x does not matter, as a step is added only after the last crossing
        // there. Edges that cancel out at one pixel thus leave no step.
        std::ranges::sort(crossings, {}, &Crossing::x);

        Windings windings;
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            windings.add(crossings[i]);
            if (i + 1 == crossings.size() || crossings[i + 1].x != crossings[i].x)
                addStep(crossings[i].x, outline.oddEven ? windings.odd() : windings.nonZero());
        }
        endRow();
    }
}

Coverage Coverage::combined(const Coverage& other, auto operation) const
{
    Coverage result;
    result._area = _area;
    for (int y = _area.top(); y <= _area.bottom(); ++y) {
        std::array rows{row(y), other.row(y)};
        std::array<Samples, 2> current{};
        const auto nextX = [](std::span<const Step> steps) { return steps.empty() ? INT_MAX : steps.front().x; };
        // For the overlap of 10 to 30 with 20 to 40, the merge stops at 10, 20, 30 and 40, and
        // addStep() keeps just 20 and 30. Both sides advance before the operation if they share an
        // x.
        for (int x; (x = std::min(nextX(rows[0]), nextX(rows[1]))) != INT_MAX;) {
            for (const std::size_t side : {0, 1}) {
                if (nextX(rows[side]) == x) {
                    current[side] = rows[side].front().samples;
                    rows[side] = rows[side].subspan(1);
                }
            }
            result.addStep(x, operation(current[0], current[1]));
        }
        result.endRow();
    }
    return result;
}

Coverage Coverage::ofAny(const QRect& area, std::span<const Outline> outlines)
{
    // There are no rows yet, but row() tests isEmpty() before it looks up a row, so the first
    // merge sees empty ones. If no outline meets the area, the result stays empty.
    Coverage result;
    result._area = area;
    for (const Outline& outline : outlines) {
        if (outline.bounds.intersects(area))
            result = result.combined(Coverage(area & outline.bounds, outline), std::bit_or());
    }
    return result;
}

Coverage Coverage::operator&(const Coverage& other) const
{
    return combined(other, std::bit_and());
}

std::span<const Coverage::Step> Coverage::row(int y) const
{
    // Rows outside the area count as uncovered, which lets combined() merge coverages of different
    // heights.
    if (y < _area.top() || y > _area.bottom() || isEmpty())
        return {};
    const auto index = static_cast<std::size_t>(y - _area.top());
    return {_steps.data() + _rowStarts[index], _steps.data() + _rowStarts[index + 1]};
}

void Coverage::addStep(int x, Samples samples)
{
    // A row starts out uncovered, whatever the row before it ended with, so a first step without
    // samples is dropped as well.
    const Samples before = _steps.size() > _rowStarts.back() ? _steps.back().samples : 0;
    if (samples != before)
        _steps.push_back({x, samples});
}

} // namespace zepta::compositing
