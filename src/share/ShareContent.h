/// The section after a submission: it thanks the user and raises the share menu.
#pragma once

#include "shell/AbstractContent.h"

namespace zepta {

class ShareContent : public AbstractContent {
public:
    using AbstractContent::AbstractContent;

    void layout() override;
    void displayExtraContent() override { commander.showShareMenue(); }
};

} // namespace zepta
