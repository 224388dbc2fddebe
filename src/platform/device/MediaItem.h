/// A picture that the camera or the gallery hands over: a file, or content that has yet to be fetched.
#pragma once

#include "platform/time/Handle.h"

#include <QImage>
#include <QString>

#include <functional>

namespace zepta {

struct MediaItem {
    /// The picture is null when the content could not be fetched, and `error` then says why.
    using OnContent = std::function<void(const QImage& picture, const QString& error)>;

    QString file;
    /// For an item without a file. Answers at once or later.
    std::function<Handle(OnContent)> fetchContent;
};

} // namespace zepta
