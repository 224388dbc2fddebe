#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;

/// The animation that runs while the payment pages load.
class PayPalAsset : public Component {
public:
    PayPalAsset(const ApplicationVO& appVO, Scheduler& scheduler);

private:
    Handle _stepping;
};

} // namespace zepta
