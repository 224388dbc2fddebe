#pragma once

#include "platform/scene/Container.h"

#include <cstdint>

namespace zepta {

class ApplicationVO;
class Clip;
class QZTextMultiline;

/// The jobs that the progress view can name.
enum class ProgressType : std::uint8_t { upload, post, process, load_shop_init, load_shop, sending_product };

/// A grey screen with a graphic of 100 steps and the name of the job. Sends PROGRESS_BAR_HIDDEN.
class ProgressBar : public Container {
public:
    ProgressBar(const ApplicationVO& appVO, Scheduler& scheduler, double height);

    void display();
    /// Fades out, and says so as the fade starts, whether or not the view was showing.
    void hide();
    /// Shows the view at the start of an upload.
    void reset();
    void setType(ProgressType type);
    /// `fraction` is the share done, from 0 to 1.
    void update(double fraction);

    /// The step on show, from 1 to 100.
    int percent() const;

private:
    Scheduler& _scheduler;
    Ref<Clip> _artwork;
    Ref<Clip> _asset;
    Ref<QZTextMultiline> _status;
    bool _shopLoading = false;
    bool _processShown = false;
};

} // namespace zepta
