/// The section that shows the online gallery's latest selections as slides, and loads more as the user nears their end.
#pragma once

#include "platform/scene/TouchEvent.h"
#include "share/GalleryPager.h"
#include "shell/AbstractContent.h"
#include "shell/ImageSource.h"

namespace zepta {

class Clip;
class GalleryItem;
class ShadowedText;

/// Sends SHOW_HINT_BOX and REMOVE_HINT_BOX.
class UsergalleryContent : public AbstractContent, public ImageSource {
public:
    using AbstractContent::AbstractContent;

    void layout() override;
    void displayExtraContent() override;
    void removeContent() override;
    void destroy() override;

    /// Flips as a swipe in that direction would.
    void autoSwipe(SwipeDirection direction);
    void shrinkImage(double menuHeight);
    void resetImage();

    /// The picture of the slide on show or on its way there, at the size in which it came.
    Ref<Bitmap> getCurrentImage() const override;
    double getCurrentImageWidth() const override;
    double getCurrentImageHeight() const override;

private:
    void addInfoBox();
    void onImageLoaded(const GalleryPager::Loaded& image);
    void showFirstItem();
    void startBrowsing();
    void moveInfoBoxAway();

    /// `step` is +1 for the next slide and -1 for the one before.
    void flip(int step);
    /// Ends the flip that is running, if any, at once.
    void finishFlip();
    void setCurrentItem(const Ref<GalleryItem>& item);
    double statusMargin() const;

    /// What a visit builds and loads, and takes along when it ends.
    struct Parts {
        Ref<Clip> loader;
        Ref<Container> imageContainer;
        Ref<Container> infoBox;
        Ref<ShadowedText> indexText;
        Ref<Container> hitarea;

        std::vector<Ref<GalleryItem>> loadedItemsArray;
        int currentDisplayIndex = 0;
        Ref<GalleryItem> currentItem;
        Ref<GalleryItem> upcomingItem; ///< Set while a flip runs.
    };

    Parts _parts;
    std::optional<GalleryPager> _pager;
};

} // namespace zepta
