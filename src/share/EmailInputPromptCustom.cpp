/*
 * Shows a panel that slides up from behind the main menu, takes an optional e-mail address and
 * reports it by event. The constructor builds the whole panel once and hides it; `showDialog` and
 * `hideMenue` then only move it. Button and enter key both lead to `onSubmit`, which passes an
 * empty field or a valid address to `accept` and answers anything else with a dialog. `_isOpen`
 * decides whether a submission counts, and `onHidden` ends both ways out.
 */
#include "share/EmailInputPromptCustom.h"

#include "display/Box.h"
#include "display/MainMenue.h"
#include "display/QZButton.h"
#include "display/QZText.h"
#include "display/QZTextInput.h"
#include "display/QZTextMultiline.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/device/Device.h"
#include "platform/device/Dialogs.h"
#include "platform/scene/Centring.h"
#include "services/StringUtils.h"
#include "shell/Commander.h"
#include "vo/ApplicationVO.h"

#include <QRegularExpression>

namespace zepta {

namespace {

// Taken off the input's height, not the box's: a box 100 high holds an input 80 high.
constexpr double INPUT_INSET = 20;

/// False for the placeholder address and for the names that the app makes up for a device.
bool wasTypedByUser(const QString& address)
{
    // The part behind the last "@". An address that contains it anywhere counts as made up by the
    // app.
    const QString ownDomain = Config::ZEPTA_EMAIL_PREFIX.section('@', -1);
    return !address.isEmpty() && address != Config::CONTEST_DEFAULT_EMAIL_ADDRESS && !address.contains(ownDomain);
}

} // namespace

// `_closedY` is both the height of the panel and its resting place when closed: a stage 1000 high
// with a menu of 100 gives 900.
EmailInputPromptCustom::EmailInputPromptCustom(Commander& commander)
    : _commander(commander), _closedY(commander.appVO().stageHeight - commander.appVO().mainMenueHeight),
      _content(add<Component>())
{
    const double width = commander.appVO().stageWidth;
    // What lies beneath takes no touches while the prompt slides over it.
    addChildAt(make<Box>(0, width, _closedY, 0), 0);
    _content->add<Box>(Config::APP_COLOR_GREY, width, _closedY);
    const Ref<Node> column = newColumn();
    // Needs the column's final height, so `newColumn` has to return it complete.
    column->setY(half(_closedY - column->height()));
    _content->addChild(column);

    // Covers the area above the menu. Content standing at `_closedY` lies entirely outside it,
    // which makes the panel seem to rise from behind the menu.
    setMask(make<Box>(0, width, _closedY));
    setVisible(false);
}

// The whole text has to match, so blanks around it fail and callers trim first. Capital letters
// fail too, and the last part needs two to six letters.
bool EmailInputPromptCustom::isValidAddress(const QString& text)
{
    // Static, so the pattern is compiled once, on the first call.
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(R"([a-z0-9][-._a-z0-9]*@([a-z0-9][-_a-z0-9]*\.)+[a-z]{2,6})"));
    return address.match(text).hasMatch();
}

Ref<Node> EmailInputPromptCustom::newColumn()
{
    const ApplicationVO& appVO = _commander.appVO();
    const double w = appVO.stageWidth;
    const double h = appVO.stageHeight;
    const double fieldWidth = w - w / 10;

    const auto icon = make<Clip>("zeptaGalleryIcon");
    icon->fitWidth(w / 6);
    const auto submit = make<QZButton>("SUBMIT", "submit", fieldWidth, h / 10, appVO);
    wireButton(*submit, [this] { onSubmit(); });

    auto column = make<Component>();
    // Centres the item and places it below what the column already holds. On a stage 600 wide,
    // with a column 100 high and a gap of 20, an item 300 wide lands at x 150, y 120. The height
    // is read before the item is added, so the order of the calls is the order on screen.
    const auto append = [&column, w](double gap, const Ref<Node>& item) {
        item->setPosition(half(w - item->width()), std::round(column->height() + gap));
        column->addChild(item);
    };
    append(0, icon);
    append(2 * appVO.yGap, make<QZText>(Config::ND_CONTEST_MAIL_TITLE, appVO.fontSizeMiddle, Config::QZ_BLUE,
                                        TextAlign::center, TextStyle::light));
    append(h / 20, newInputHolder(fieldWidth, h / 10));
    append(appVO.yGap, submit);
    append(3 * appVO.yGap,
           make<QZTextMultiline>(Config::ND_CONTEST_MAIL_MESSAGE, appVO.fontSizeSmall, Config::APP_COLOR_BLACK,
                                 w - w / 6, TextAlign::center, TextStyle::light));
    return column;
}

Ref<Node> EmailInputPromptCustom::newInputHolder(double width, double height)
{
    const double fontSize = _commander.appVO().fontSizeBig;
    auto holder = make<Component>();
    const auto box = holder->add<Box>(Config::APP_COLOR_WHITE, width, height);
    _placeholder = holder->add<QZText>(Config::ND_CONTEST_EMAIL_DEFAULT, fontSize, Config::APP_COLOR_GREY,
                                       TextAlign::center, TextStyle::light);
    _placeholder->setPosition(half(width - _placeholder->width()), half(height - _placeholder->height()));

    const auto input = holder->add<QZTextInput>(fontSize, Config::QZ_BLUE, width, height - INPUT_INSET,
                                                TextAlign::center, TextStyle::light);
    // Lines the input up with the hint, so typed text appears where the hint stood.
    input->setY(_placeholder->y());
    // A plain pointer into the input, which the holder keeps alive; it must not outlive that
    // input.
    _field = &input->text();
    input->on(Stage::FOCUS_IN, [this] { _placeholder->setVisible(false); });
    input->on(Stage::FOCUS_OUT, [this] { _placeholder->setVisible(_field->text().isEmpty()); });
    _field->on(InputField::ENTER, [this] { onSubmit(); });
    // The box is higher than the input, so a tap on the margin also starts typing.
    box->on(TouchEvent::TAP, [this] { _commander.stage().setFocus(_field); });
    return holder;
}

void EmailInputPromptCustom::showDialog()
{
    _isOpen = true;
    // Without a usable known address the field keeps what was typed last time.
    if (const QString& known = _commander.appVO().fbEmail(); wasTypedByUser(known))
        _field->setText(known);
    // The focus handlers do not cover a text set by code, so the hint is brought into line here.
    _placeholder->setVisible(_field->text().isEmpty());

    setVisible(true);
    // `accept` hides the panel without moving it back. Without this reset a second opening would
    // start at 0 and show no slide.
    _content->setY(_closedY);
    _content->tweenTo(_commander.scheduler(), {.y = 0}, {.duration = Config::SHARE_MENUE_TWEEN_DURATION});
}

void EmailInputPromptCustom::hideMenue()
{
    // Cleared before the slide starts, so a tap or enter key on the way out submits nothing.
    _isOpen = false;
    _content->tweenTo(_commander.scheduler(), {.y = _closedY},
                      {.duration = Config::SHARE_MENUE_TWEEN_DURATION, .onComplete = [this] { onHidden(); }});
}

void EmailInputPromptCustom::onSubmit()
{
    if (!_isOpen)
        return;
    // Tests the untrimmed text: a field holding only blanks goes on, is trimmed to nothing and
    // gets the dialog.
    if (_field->text().isEmpty())
        return accept(Config::CONTEST_DEFAULT_EMAIL_ADDRESS);

    const QString address = StringUtils::trimWhitespace(_field->text());
    // Written back so that the user sees exactly the text that was checked.
    _field->setText(address);
    if (isValidAddress(address))
        return accept(address);
    _placeholder->setVisible(address.isEmpty());
    _commander.device().dialogs.inform(Config::ND_EMAIL_INVAID_TITLE, Config::ND_EMAIL_INVAID_MESSAGE,
                                       Config::ND_EMAIL_INVAID_PROCEED);
}

void EmailInputPromptCustom::accept(const QString& address)
{
    dispatch(ApplicationEvent::ON_CONTEST_EMAIL_DIALOG_VALID, address);
    _commander.mainMenue().enable();
    // Hides at once, without a slide, and clears `_isOpen`, so a further enter key does not submit
    // again.
    onHidden();
}

void EmailInputPromptCustom::onHidden()
{
    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             GoogleAnalyticsTrackerObject::forClick("emailpromt", "submit"));
    setVisible(false);
    _isOpen = false;
}

} // namespace zepta
