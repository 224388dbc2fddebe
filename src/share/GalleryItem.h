/// One slide of the user gallery: a submission's picture under a caption that comes and goes.
#pragma once

#include "display/Component.h"
#include "share/GalleryImageVO.h"

#include <QImage>

namespace zepta {

class ApplicationVO;
class FittedBitmap;
class GalleryItemInfoOverlay;

class GalleryItem : public Component {
public:
    GalleryItem(GalleryImageVO vo, QImage picture, const ApplicationVO& appVO, Scheduler& scheduler);

    const GalleryImageVO& vo() const { return _vo; }
    FittedBitmap& content() const { return *_content; }

    /// The caption slides behind the bar once it has had its time, which starts after `delay`.
    void hideToolTip(Seconds delay = 0s);
    /// It slides back, for another while.
    void showToolTip();
    /// It stands at its resting place.
    void resetToolTip();
    /// It stands where it is.
    void freezeToolTip();

private:
    void addContent(QImage picture, const ApplicationVO& appVO);

    GalleryImageVO _vo;
    Scheduler& _scheduler;
    Ref<FittedBitmap> _content;
    Ref<GalleryItemInfoOverlay> _caption;
};

} // namespace zepta
