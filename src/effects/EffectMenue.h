/// The shape picker: a panel that slides up from behind the menu bar, with a page of icons for each shape set.
#pragma once

#include "display/Component.h"
#include "platform/scene/TouchEvent.h"

namespace zepta {

class Commander;
class DotComponent;
class EffectButton;

/// A tap on an icon closes the panel and then sends ON_MENUE_BUTTON_CLICK with the `EffectButton`.
class EffectMenue : public Component {
public:
    explicit EffectMenue(Commander& commander) : _commander(commander) {}

    /// Builds the panel; once, when the layout metrics are known.
    void create();

    /// Ends in ON_EFFECTMENUE_OPENED.
    void open();
    /// Sends ON_EFFECTMENUE_CLOSE at once and ON_EFFECTMENUE_CLOSED at the end, even if the menu was closed.
    void close(bool applyEffect = false);
    bool isOpen() const { return _isOpen; }

    /// Marks the shape on screen and turns to its page.
    void selectCurrentEffectButton(int id);
    /// Of the panel, with the part that stays behind the bar.
    double getCurrentHeight() const { return _panelHeight; }

    /// By registry id.
    const std::vector<Ref<EffectButton>>& buttons() const { return _buttonArray; }

private:
    Ref<Component> createPage(int set);
    double closedY() const;
    void showPage(int set);
    void onSwipe(SwipeDirection direction);
    void onButtonTap(EffectButton& button);
    void onClosed(bool applyEffect);

    Commander& _commander;
    Ref<Component> _container;
    Ref<DotComponent> _setIndexComponent;
    std::vector<Ref<Component>> _setArray;
    std::vector<Ref<EffectButton>> _buttonArray;
    EffectButton* _storedButton = nullptr;
    double _panelHeight = 0;
    double _storedY = 0; ///< of the open panel
    int _currentEffectSetIndex = 0;
    bool _isOpen = false;
    bool _isSwiping = false;
};

} // namespace zepta
