/// The section that shows the saved creations one at a time, newest first, to browse, share and delete.
#pragma once

#include "platform/scene/TouchEvent.h"
#include "shell/AbstractContent.h"
#include "shell/ImageSource.h"

#include <QStringList>

namespace zepta {

class Bitmap;
class Component;
class DeviceGalleryBitmap;
class ShadowedText;

class DeviceGalleryContent : public AbstractContent, public ImageSource {
public:
    using AbstractContent::AbstractContent;

    void layout() override;
    void displayContent() override;
    void destroy() override;

    /// Asks, and then deletes the file on show. Sends ON_DISCARD_PROCESSED for either answer.
    void discard();
    /// Flips as a swipe in that direction would.
    void autoSwipe(SwipeDirection direction);

    /// Whether a creation rests on screen: there is nothing to share while one loads or flips, or of a damaged file.
    bool hasPicture() const;
    void shrinkImage(double menuHeight);
    void resetImage();

    /// The path of the file on show, or on its way there.
    QString currentFile() const { return _filesArray.value(_index); }
    /// The picture at its size on screen.
    Ref<Bitmap> getCurrentImage() const override;
    /// The size of the picture in the file.
    double getCurrentImageWidth() const override;
    double getCurrentImageHeight() const override;

private:
    void readFiles();
    void layOutGallery();
    void layOutEmptyState();
    void setCounter();

    /// `step` is the side from which a later picture slides in: +1 the right, -1 the left.
    void loadFile(int step);
    Ref<DeviceGalleryBitmap> decodeFile(const QString& path) const;
    void onImageLoaded(const Ref<DeviceGalleryBitmap>& image, int step);
    void flip(int step);
    void showIncoming();
    void deleteFile(const QString& path);

    /// What a visit builds and loads, and takes along when it ends.
    struct Parts {
        Ref<Component> holder;
        Ref<Component> hitArea;
        Ref<ShadowedText> counter;
        Ref<DeviceGalleryBitmap> incoming;
        /// The decoding before a flip, or the pause after it.
        Handle wait;
        bool loading = false;
    };

    Parts _parts;
    /// Outlives the visit: the section that follows a submission still shares and sells it.
    Ref<DeviceGalleryBitmap> _shown;
    QStringList _filesArray;
    int _index = 0;
};

} // namespace zepta
