#pragma once

#include <QImage>
#include <functional>
#include <vector>

/// What the benchmarks have in common: a photo, a stopwatch, and the JPEG encoding as a yardstick for any machine.
namespace zepta {

inline constexpr QSize fullSize{3024, 4032};

/// Gradients under a light grain, which the JPEG encoder finds about as hard as a camera's picture.
QImage grainyPhoto(QSize size);
const QImage& fullPhoto();

/// The best of a few runs, in milliseconds.
double timeOf(const std::function<void()>& work, int runs = 3);
/// How long `fullPhoto` takes to encode at the quality of a creation.
double jpegTime();

double percentile(std::vector<double> times, std::size_t percent);
double median(const std::vector<double>& times);

} // namespace zepta
