#include "Measuring.h"

#include "platform/media/ImageCodec.h"
#include "platform/time/Random.h"
#include "settings/Config.h"

#include <algorithm>
#include <chrono>

namespace zepta {

QImage grainyPhoto(QSize size)
{
    Random random(1);
    QImage photo(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = random.below(12);
            row[x] = qRgb(240 * x / size.width() + grain, 240 * y / size.height() + grain, (x + y) / 8 % 240 + grain);
        }
    }
    return photo;
}

const QImage& fullPhoto()
{
    static const QImage photo = grainyPhoto(fullSize);
    return photo;
}

double timeOf(const std::function<void()>& work, int runs)
{
    using Clock = std::chrono::steady_clock;
    auto best = Clock::duration::max();
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        work();
        best = std::min(best, Clock::now() - start);
    }
    return std::chrono::duration<double, std::milli>(best).count();
}

double jpegTime()
{
    return timeOf([] { encodeJpeg(fullPhoto(), Config::JPG_ENCODER_QUALITY); });
}

double percentile(std::vector<double> times, std::size_t percent)
{
    std::ranges::sort(times);
    return times.at(times.size() * percent / 100);
}

double median(const std::vector<double>& times)
{
    return percentile(times, 50);
}

} // namespace zepta
