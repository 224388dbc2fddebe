/// The icon of one shape in the effect menu.
#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;
class Clip;
struct EffectRow;

class EffectButton : public Component {
public:
    EffectButton(const EffectRow& row, const ApplicationVO& appVO);

    /// The shape's registry id.
    int effectIndex() const;
    const EffectRow& effectArray() const { return _effectArray; }

    /// In full colour and deaf: this is the shape on screen.
    void select();
    /// Grey, and ready for a tap.
    void reset();

    void lock() { setTouchable(false); }
    void unlock() { setTouchable(true); }

private:
    void setLook(double alpha, double saturation);

    const EffectRow& _effectArray;
    Ref<Clip> _icon;
};

} // namespace zepta
