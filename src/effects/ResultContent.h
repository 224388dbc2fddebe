/// The section that shows the current photo with a shape, and lets the user change the shape, save or discard.
#pragma once

#include "platform/scene/TouchEvent.h"
#include "shell/AbstractContent.h"
#include "shell/ImageSource.h"
#include "vo/EffectColorVO.h"

#include <cstdint>

namespace zepta {

class Bitmap;
class ColorTransformArea;
class Component;
class FittedBitmap;
class QZTextMultiline;
class SavingInfoDot;
class TessorImage;
struct EffectRow;

class ResultContent : public AbstractContent, public ImageSource {
public:
    using AbstractContent::AbstractContent;

    void layout() override;
    void displayExtraContent() override { changeEffect(false); }
    void removeContent() override;
    void destroy() override;

    // A change of shape runs `applyNewFilterInfo`, `discard(true)` and `changeEffect(true)`, driven by the main class.

    /// Announces the shape that `appVO.upcomingEffectIndex` names, and takes no further choice.
    void applyNewFilterInfo();
    /// Fades the preview out. Ends in ON_DISCARD_IMAGE.
    void discard(bool redoEffect);
    /// Applies that announced shape or, without `redoEffect`, the next one of the shuffle deck.
    void changeEffect(bool redoEffect = false);

    /// Asks whether to throw the creation away. Ends in ON_DISCARD_PROCESSED and, for a yes, ON_DISCARD_APPROVED.
    void approveDiscard();

    /// Renders at full size into `appVO.tessorImage` and sends EFFECTS_APPLIED, which the main class answers with
    /// one of the next two. Without a photo it ends at once in the second.
    void generateOriginalImage();
    void onImageSaved();
    void onImageSaveFailed();
    /// Ends in ON_SAVING_INFO_DOT_CLOSE.
    void closeSavedInfoDot();

    /// True while the section comes or goes, changes its shape, or saves.
    bool isBusy() const { return _state != State::showing && _state != State::saved; }
    bool isSaved() const { return _state == State::confirmingSave || _state == State::saved; }

    void shrinkImage(double menuHeight);
    void resetImage();

    /// The preview render, at the width of the stage.
    Ref<Bitmap> getCurrentImage() const override;
    /// The size of the saved creation; 0 before the first save.
    double getCurrentImageWidth() const override;
    double getCurrentImageHeight() const override;

private:
    enum class State : std::uint8_t { away, applying, showing, saving, confirmingSave, saved };

    void addProcessingHolder();
    void addSwipeArea();
    void addSavingInfoDot();

    void setState(State state);
    void announce(const EffectRow& shape);
    void announceUpcoming();
    void renderPreview(bool redoEffect);
    void renderOriginal();
    Ref<TessorImage> holderFor(const Node& photo) const;
    const Node& previewSource();
    void onPreviewFaded(bool redoEffect);
    void onSwipe(SwipeDirection direction);
    void startShakeDetector();

    /// What a visit builds and learns, and takes along when it ends.
    struct Parts {
        Ref<Component> processingHolder;
        Ref<QZTextMultiline> processingText;
        Ref<Component> imageHolder;
        Ref<FittedBitmap> preview;
        Ref<Component> swipeArea;
        Ref<ColorTransformArea> colorTransformArea;
        Ref<SavingInfoDot> savingInfoDot;
        Ref<Bitmap> scaledPhoto;
        Handle shakeDetector;
        Handle discardDialog;
    };

    Parts _parts;
    State _state = State::away;
    int _currentEffectIndex = 0;
    std::optional<EffectColorVO> _lastColorUsed;
};

} // namespace zepta
