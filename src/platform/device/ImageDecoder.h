/// Decodes pictures away from the app's thread, so that a large one takes time but never holds a tap.
#pragma once

#include "platform/media/ImageCodec.h"
#include "platform/time/Handle.h"

#include <functional>

namespace zepta {

class ImageDecoder {
public:
    using OnDecoded = std::function<void(DecodedImage)>;

    virtual ~ImageDecoder() = default;

    /// As decodeImage() does, within `options` and within the memory that decoding has in all, which a picture that
    /// would need more of is refused as too large. Ends in exactly one call of `onDecoded` on the app's thread, after
    /// `decode` has returned, unless the handle is dropped first.
    virtual Handle decode(QByteArray file, DecodeOptions options, OnDecoded onDecoded) = 0;
};

} // namespace zepta
