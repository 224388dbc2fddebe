/// The section after a submission: it thanks the user and raises the share menu.
#pragma once

#include "shell/AbstractContent.h"

namespace zepta {

class ShareContent : public AbstractContent {
public:
    using AbstractContent::AbstractContent;

    void layout() override;
    void displayExtraContent() override { commander.showShareMenue(); }
    void destroy() override;

    /// Moves the thanks up, and shrinks them if need be, where large type would run under the share menu.
    void makeRoom(double menuHeight);

private:
    Ref<Container> _thanks;
};

} // namespace zepta
