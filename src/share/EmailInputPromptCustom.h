/// The panel that asks for an optional e-mail address before a creation is submitted.
#pragma once

#include "display/Component.h"

namespace zepta {

class Commander;
class InputField;

/// Sends ON_CONTEST_EMAIL_DIALOG_VALID with the address, or with the placeholder address for an empty field.
class EmailInputPromptCustom : public Component {
public:
    explicit EmailInputPromptCustom(Commander& commander);

    static bool isValidAddress(const QString& text);

    void showDialog();
    /// Slides away without submitting.
    void hideMenue();
    bool isOpen() const { return _isOpen; }

private:
    Ref<Node> newColumn();
    Ref<Node> newInputHolder(double width, double height);
    void onSubmit();
    void accept(const QString& address);
    void onHidden();

    Commander& _commander;
    double _closedY;
    bool _isOpen = false;
    Ref<Component> _content;
    Ref<Node> _placeholder;
    InputField* _field = nullptr;
};

} // namespace zepta
