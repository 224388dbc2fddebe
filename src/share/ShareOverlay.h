/// The full-screen panel that thanks the user for a submission, and offers the post, more creating, and the product's
/// accounts to follow.
#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;
class Commander;

/// Sends ON_OVERLAY_OPENED when it is up. The continue button sends ON_OVERLAY_CLOSE, the post button OPEN_WEBVIEW;
/// ON_OVERLAY_CLOSED follows either.
class ShareOverlay : public Component {
public:
    /// Empty and unseen until `create`.
    explicit ShareOverlay(Commander& commander);

    /// Builds the panel anew, and slides it up over whatever lies beside it.
    void create();

private:
    Ref<Node> newColumn();
    Ref<Node> newButton(const QString& label, std::function<void()> action) const;
    Ref<Node> newFollowIcons() const;

    void openPost();
    void close();
    void onClosed();
    void slideTo(double y, Scheduler::Action onComplete);

    Commander& _commander;
    const ApplicationVO& _appVO;
};

} // namespace zepta
