/// The results and requests that travel up from managers, menus and sections to the main class.
#pragma once

#include "events/Section.h"
#include "platform/scene/EventSource.h"
#include "platform/scene/TouchEvent.h"

#include <QPointF>
#include <QString>

#include <cstdint>

namespace zepta {

// Forward declarations are enough here, because the events name these types only behind
// references, pointers or `shared_ptr`. A handler that reads such a payload must include the
// type's own header.
class Component;
struct EffectColorVO;
struct HintBoxVO;
struct MemoryVO;
struct OutreachResult;
struct ShopProductVO;

// Payload of SHOW_TOOL_TIP. HIDE_TOOL_TIP carries no id, so it cannot say which tip is meant.
enum class ToolTipId : std::uint8_t { effect, newphoto };
enum class CardFace : std::uint8_t { front, back };

// A set of typed event keys; every member is static, so no instance is needed. The template
// argument is the payload that a dispatch hands to its listeners, and `EventType<>` has none. A
// listener may leave the payload out, as `Effect_6` does for EFFECTS_APPLIED. Each text repeats
// the name of its constant, unusual spellings included, so rename both together.
struct ApplicationEvent {
    // Navigation and the menu bar
    static constexpr EventType<Section> CHANGE_SECTION{"CHANGE_SECTION"};
    // Carries a `Section`, unlike the three menu events below, which have no payload and so cannot
    // name a screen.
    static constexpr EventType<Section> CREATE_MENUE{"CREATE_MENUE"};
    static constexpr EventType<> ENABLE_MENUE{"ENABLE_MENUE"};
    static constexpr EventType<> DISABLE_MENUE{"DISABLE_MENUE"};
    static constexpr EventType<> RESET_MENUE{"RESET_MENUE"};
    // The reference does not keep the component alive, so a listener must not hold on to it
    // without knowing who owns it.
    static constexpr EventType<Component&> ON_MENUE_BUTTON_CLICK{"ON_MENUE_BUTTON_CLICK"}; ///< The pressed button.
    static constexpr EventType<> CHECK_NOTIFICATION_STATUS{"CHECK_NOTIFICATION_STATUS"};
    static constexpr EventType<> OPEN_WEBVIEW{"OPEN_WEBVIEW"};
    static constexpr EventType<> PROGRESS_BAR_HIDDEN{"PROGRESS_BAR_HIDDEN"};
    static constexpr EventType<QString> DEBUG_MESSAGE{"DEBUG_MESSAGE"};

    // Menus
    static constexpr EventType<> OPEN_SHAREMENU{"OPEN_SHAREMENU"};
    static constexpr EventType<> ON_SHAREMENUE_OPENED{"ON_SHAREMENUE_OPENED"};
    // Differs by one letter from ON_SHAREMENUE_CLOSED, which is a separate event with a `bool`
    // payload. This one carries nothing.
    static constexpr EventType<> ON_SHAREMENUE_CLOSE{"ON_SHAREMENUE_CLOSE"};
    static constexpr EventType<bool> ON_SHAREMENUE_CLOSED{"ON_SHAREMENUE_CLOSED"}; ///< It is to open again.
    static constexpr EventType<Component&> ON_SHAREMENUE_CLICKED{"ON_SHAREMENUE_CLICKED"};
    static constexpr EventType<Component&> ON_SOCIAL_BUTTON_CLICK{"ON_SOCIAL_BUTTON_CLICK"};
    static constexpr EventType<> ON_CAMERAMENUE_OPENED{"ON_CAMERAMENUE_OPENED"};
    static constexpr EventType<> ON_CAMERAMENUE_CLOSED{"ON_CAMERAMENUE_CLOSED"};
    static constexpr EventType<> OPEN_EFFECTMENU{"OPEN_EFFECTMENU"};
    static constexpr EventType<> ON_EFFECTMENUE_OPENED{"ON_EFFECTMENUE_OPENED"};
    // CLOSE and CLOSED are two events here as well. Neither has a payload, so the compiler cannot
    // catch a listener that is attached to the wrong one.
    static constexpr EventType<> ON_EFFECTMENUE_CLOSE{"ON_EFFECTMENUE_CLOSE"};
    static constexpr EventType<> ON_EFFECTMENUE_CLOSED{"ON_EFFECTMENUE_CLOSED"};
    // The same kind of id as in ON_DEVICE_SHAKEN, but this one marks a button, while that one asks
    // for the shape to be applied.
    static constexpr EventType<int> SELECT_CURRENT_EFFECT_BUTTON{"SELECT_CURRENT_EFFECT_BUTTON"}; ///< A registry id.

    // Overlays, hints and the settings panel
    static constexpr EventType<> SHOW_OVERLAY{"SHOW_OVERLAY"};
    static constexpr EventType<> HIDE_OVERLAY{"HIDE_OVERLAY"};
    static constexpr EventType<> ON_OVERLAY_OPENED{"ON_OVERLAY_OPENED"};
    // As with the menus, CLOSE and CLOSED are distinct and have the same empty payload, so check
    // the last letter when you subscribe.
    static constexpr EventType<> ON_OVERLAY_CLOSE{"ON_OVERLAY_CLOSE"};
    static constexpr EventType<> ON_OVERLAY_CLOSED{"ON_OVERLAY_CLOSED"};
    // Passed by reference: a listener that shows the box later should copy what it needs during
    // the call.
    static constexpr EventType<const HintBoxVO&> SHOW_HINT_BOX{"SHOW_HINT_BOX"};
    static constexpr EventType<> REMOVE_HINT_BOX{"REMOVE_HINT_BOX"};
    static constexpr EventType<ToolTipId> SHOW_TOOL_TIP{"SHOW_TOOL_TIP"};
    static constexpr EventType<> HIDE_TOOL_TIP{"HIDE_TOOL_TIP"};
    static constexpr EventType<> ON_TOOLTIP_CLICK{"ON_TOOLTIP_CLICK"};
    static constexpr EventType<> ON_SETTINGS_OPENED{"ON_SETTINGS_OPENED"};
    static constexpr EventType<> ON_SETTINGS_CLOSED{"ON_SETTINGS_CLOSED"};
    static constexpr EventType<> SHOW_SETTINGS_OVERLAY{"SHOW_SETTINGS_OVERLAY"};
    static constexpr EventType<> HIDE_SETTINGS_OVERLAY{"HIDE_SETTINGS_OVERLAY"};
    static constexpr EventType<QString> ON_CONTEST_EMAIL_DIALOG_VALID{"ON_CONTEST_EMAIL_DIALOG_VALID"};

    // Photos and shapes
    static constexpr EventType<> LAUNCH_CAMERA_UI{"LAUNCH_CAMERA_UI"};
    static constexpr EventType<> BROWSE_GALLERY{"BROWSE_GALLERY"};
    static constexpr EventType<> IMPORT_GALLERY_IMAGE{"IMPORT_GALLERY_IMAGE"};
    static constexpr EventType<> ON_CAMERA_UI_COMPLETE{"ON_CAMERA_UI_COMPLETE"};
    // Only borrowed for the call, so storing the memory means copying it, not keeping the
    // reference.
    static constexpr EventType<const MemoryVO&> STORE_GALLERY_BROWSE_MEMORY{"STORE_GALLERY_BROWSE_MEMORY"};
    // A pointer, so that "no colours" can be told from a colour. `Effect_6` passes the address of
    // its own member, which dies with the effect; test for null and copy the value if it has to
    // last. The event also travels in stages: `Effect_6` listens for it from its `Glitchmap` and
    // then dispatches its own.
    static constexpr EventType<const EffectColorVO*> EFFECTS_APPLIED{"EFFECTS_APPLIED"}; ///< Null without colours.
    static constexpr EventType<QPointF> ON_EFFECT_TRANSFORM{"ON_EFFECT_TRANSFORM"};
    static constexpr EventType<int> ON_DEVICE_SHAKEN{"ON_DEVICE_SHAKEN"}; ///< The registry id of the shape to apply.
    static constexpr EventType<> GENERATE_FINAL_IMAGE{"GENERATE_FINAL_IMAGE"};
    static constexpr EventType<> FORCE_GARBAGE_COLLECTION{"FORCE_GARBAGE_COLLECTION"};
    static constexpr EventType<> ON_SAVING_INFO_DOT_OPEN{"ON_SAVING_INFO_DOT_OPEN"};
    static constexpr EventType<> ON_SAVING_INFO_DOT_CLOSE{"ON_SAVING_INFO_DOT_CLOSE"};
    static constexpr EventType<bool> ON_DISCARD_IMAGE{"ON_DISCARD_IMAGE"}; ///< Another shape is to follow.
    static constexpr EventType<> ON_DISCARD_PROCESSED{"ON_DISCARD_PROCESSED"};
    static constexpr EventType<> ON_DISCARD_APPROVED{"ON_DISCARD_APPROVED"};

    // The product site and sharing
    static constexpr EventType<> ON_DEVICE_ID_RECIEVED{"ON_DEVICE_ID_RECIEVED"};
    static constexpr EventType<> ON_JSON_INFO_LOADED{"ON_JSON_INFO_LOADED"};
    static constexpr EventType<> GET_JSON_GALLERY_COUNT{"GET_JSON_GALLERY_COUNT"};
    // The payload is text, not a number. Before calculating with it, convert it with `toNumber`,
    // which gives NaN for text such as "abc", and check the result with `isCount`.
    static constexpr EventType<QString> ON_JSON_GALLERY_COUNT_LOADED{"ON_JSON_GALLERY_COUNT_LOADED"};
    static constexpr EventType<> ON_USER_DATA_LOADED{"ON_USER_DATA_LOADED"};
    // Says only that loading failed; there is no payload with a reason, and the same holds for the
    // save error below.
    static constexpr EventType<> ON_USER_DATA_LOAD_ERROR{"ON_USER_DATA_LOAD_ERROR"};
    static constexpr EventType<> ON_USER_DATA_SAVED{"ON_USER_DATA_SAVED"};
    static constexpr EventType<> ON_USER_DATA_SAVE_ERROR{"ON_USER_DATA_SAVE_ERROR"};
    // One event serves both states, so a listener has to read the flag and not take the arrival
    // itself as "online".
    static constexpr EventType<bool> ON_ZEPTA_ONLINE_STATUS_RECIEVED{"ON_ZEPTA_ONLINE_STATUS_RECIEVED"};
    static constexpr EventType<> ON_NEWSFEED_IMAGE_LOADED{"ON_NEWSFEED_IMAGE_LOADED"};
    // `name()` and `network()` of the result give the texts for analytics. Copy the result if it
    // is needed after the call.
    static constexpr EventType<const OutreachResult&> ON_OUTREACH_EVENT{"ON_OUTREACH_EVENT"};
    static constexpr EventType<> ON_FB_REQUEST_RESPONSE{"ON_FB_REQUEST_RESPONSE"};

    // The shop
    static constexpr EventType<std::vector<std::shared_ptr<ShopProductVO>>> ON_PRODUCTS_DATA_LOADED{
        "ON_PRODUCTS_DATA_LOADED"};
    // Carries no reason, unlike ON_ASSETLOADER_ERROR, whose text tells what went wrong.
    static constexpr EventType<> ON_PRODUCTS_DATA_LOAD_ERROR{"ON_PRODUCTS_DATA_LOAD_ERROR"};
    static constexpr EventType<double> ON_ASSETLOADER_PROGRESS{"ON_ASSETLOADER_PROGRESS"}; ///< From 0 to 1.
    static constexpr EventType<QString> ON_ASSETLOADER_ERROR{"ON_ASSETLOADER_ERROR"};      ///< What went wrong.
    static constexpr EventType<> ON_ASSETLOADER_COMPLETE{"ON_ASSETLOADER_COMPLETE"};
    /// These two carry the address of one download.
    static constexpr EventType<QString> ON_ASSETLOADER_CHILD_COMPLETE{"ON_ASSETLOADER_CHILD_COMPLETE"};
    static constexpr EventType<QString> ON_ASSETLOADER_CHILD_FAIL{"ON_ASSETLOADER_CHILD_FAIL"};
    static constexpr EventType<SwipeDirection> SWIPE_PRODUCT{"SWIPE_PRODUCT"};
    // A card that turns from front to back sends `front`, so a listener that wants the face coming
    // into view must take the opposite one.
    static constexpr EventType<CardFace> ON_SHOP_PRODUCT_FLIP{"ON_SHOP_PRODUCT_FLIP"}; ///< The face being left.
    static constexpr EventType<QString> ON_SHOP_PRODUCT_SIZE_SELECT{"ON_SHOP_PRODUCT_SIZE_SELECT"};
    // Shares ownership, so a listener may keep the product after the call. It is the same object
    // that other holders see, not a copy, and changes to it show up everywhere.
    static constexpr EventType<std::shared_ptr<ShopProductVO>> ON_SHOP_PRODUCT_BUY{"ON_SHOP_PRODUCT_BUY"};
    static constexpr EventType<> ON_PRODUCTIMAGE_SAVE_COMPLETE{"ON_PRODUCTIMAGE_SAVE_COMPLETE"};
};

} // namespace zepta
