#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;
class QZText;

/// The badge of a menu-bar button: a number on a dot around the origin.
class MenuButtonNotification : public Component {
public:
    explicit MenuButtonNotification(const ApplicationVO& appVO);

    static double textSize(const ApplicationVO& appVO);

    void showCompontent(const QString& text);
    void hideComponent() { setVisible(false); }

private:
    void centreText();

    Ref<QZText> _text;
};

} // namespace zepta
