#pragma once

#include "platform/render/Outline.h"

#include <span>

namespace zepta::compositing {

/// One bit for each sample of a pixel.
using Samples = std::uint32_t;
inline constexpr Samples allSamples = ~Samples{0};

/// Which samples of the pixels of an area are covered.
///
/// Qt's rasteriser says how much of a pixel a shape covers, but not which part. Two windows that abut then look like
/// two that overlap, and the ground shows between them as a hairline. Samples tell the two cases apart.
class Coverage {
public:
    /// From `x` up to the next step, every pixel has these samples covered. A row's last step covers none.
    struct Step {
        int x;
        Samples samples;
    };

    /// All of `area`.
    explicit Coverage(const QRect& area);
    /// The part of `area` inside `outline`.
    Coverage(const QRect& area, const Outline& outline);
    /// The part of `area` inside any of the outlines.
    static Coverage ofAny(const QRect& area, std::span<const Outline> outlines);

    /// What both cover, within this one's area.
    Coverage operator&(const Coverage& other) const;

    /// Empty for a row outside the area.
    std::span<const Step> row(int y) const;
    bool isEmpty() const { return _steps.empty(); }

private:
    Coverage() = default;

    Coverage combined(const Coverage& other, auto operation) const;
    void addStep(int x, Samples samples);
    void endRow() { _rowStarts.push_back(_steps.size()); }

    QRect _area;
    std::vector<Step> _steps;
    std::vector<std::size_t> _rowStarts{0};
};

} // namespace zepta::compositing
