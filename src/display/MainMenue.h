#pragma once

#include "display/BarType.h"
#include "display/MenueButton.h"

namespace zepta {

/// The white bar at the bottom of the stage, with up to three buttons.
///
/// A press sends an analytics record, REMOVE_HINT_BOX and ON_MENUE_BUTTON_CLICK with the `MenueButton`. Building a
/// type that shows the count of new submissions sends GET_JSON_GALLERY_COUNT.
class MainMenue : public Component {
public:
    /// Positions among the buttons that the bar has, from the left. One without a button is ignored.
    using Indexes = std::vector<int>;

    explicit MainMenue(const ApplicationVO& appVO);

    void create(BarType type = BarType::home);

    /// These two leave pressed buttons pressed.
    void enable();
    void disable();
    /// These two also release the buttons.
    void enableByIndex(const Indexes& indexes);
    void disableByIndex(const Indexes& indexes);

    void selectByIndex(const Indexes& indexes);
    void deselectByIndex(const Indexes& indexes);
    void resetAll();

    void showNotification(BarButton kind, const QString& text);
    void hideNotification(BarButton kind);

    const std::vector<Ref<MenueButton>>& buttons() const { return _buttons; }
    /// Null when the bar has no such button.
    MenueButton* find(BarButton kind) const;

private:
    MenueButton& addButton(BarButton kind);
    void forIndexes(const Indexes& indexes, void (MenueButton::*action)());
    void onPress(MenueButton& button);

    const ApplicationVO& _appVO;
    Ref<Component> _background;
    Ref<Component> _holder;
    std::vector<Ref<MenueButton>> _buttons;
};

} // namespace zepta
