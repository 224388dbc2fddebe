/// Hands pictures and texts to Facebook, Twitter, the mail composer and the device's share sheet.
#pragma once

#include "platform/data/Form.h"
#include "platform/scene/EventSource.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace zepta {

/// How a call of `SocialSharing` ended.
struct SocialResult {
    enum class Kind : std::uint8_t {
        facebookDialogCanceled,
        facebookDialogFailed,
        facebookDialogFinished,
        facebookLoggedIn,
        facebookLoggedOut,
        facebookLoginCanceled,
        facebookLoginFailed,
        facebookRequestFailed,
        facebookRequestAnswered,
        tweetCanceled,
        tweetFailed,
        tweetFinished,
        mailCanceled,
        mailFailed,
        mailSaved,
        mailSent,
        sheetShared,
        sheetCanceled,
    };

    Kind kind;
    QString message{};                   ///< The error text of a failure.
    QString graphPath{};                 ///< Of an answered Facebook request.
    QByteArray json{};                   ///< What Facebook answered to a dialog or a request.
    std::optional<QStringList> people{}; ///< The names in an answer that lists people.
};

/// A story for the user's Facebook timeline.
struct FeedStory {
    QString name;
    QString caption;
    QString message;
    QString description;
    QString link;
    QString picture;
};

struct GraphRequest {
    QString path;
    QString method = "GET";
    Form parameters{};
    QString permission{};
};

/// Every call that asks something of the user or a network returns at once and later ends in one `RESULT`.
class SocialSharing : public EventSource {
public:
    static constexpr EventType<SocialResult> RESULT{"socialResult"};

    virtual bool isFacebookSupported() const = 0;
    virtual void initFacebook(const QString& appId) = 0;
    virtual bool isFacebookAuthenticated() const = 0;
    virtual void loginToFacebook(const QString& permissions) = 0;
    /// Has a result only if somebody was logged in.
    virtual void logoutOfFacebook() = 0;
    virtual void showFacebookFeedDialog(const FeedStory& story) = 0;
    virtual void showFacebookInviteDialog(const QString& title, const QString& message) = 0;
    virtual void sendFacebookRequest(const GraphRequest& request) = 0;
    virtual void postFacebookPhoto(const QString& text, const QImage& image) = 0;
    /// Shows a page outside the app; has no result.
    virtual void presentFacebookPage(const QString& pageId) = 0;

    virtual bool isTweetSheetAvailable() const = 0;
    virtual void showTweetSheet(const QString& text, const QImage& image) = 0;

    virtual bool isMailAvailable() const = 0;
    virtual void showMailComposer(const QString& subject, const QString& text, const QImage& image) = 0;

    virtual bool isShareSheetAvailable() const = 0;
    virtual void showShareSheet(const QString& subject, const QString& text, const QImage& image) = 0;
};

} // namespace zepta
