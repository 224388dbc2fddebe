#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;
class Clip;

/// A row of the settings panel: a label on the left and a switch on the right.
class SettingsTriggerButton : public Component {
public:
    SettingsTriggerButton(const QString& text, QString pId, const ApplicationVO& appVO);

    bool active() const;
    void setActive(bool active);

private:
    Ref<Clip> _trigger;
};

} // namespace zepta
