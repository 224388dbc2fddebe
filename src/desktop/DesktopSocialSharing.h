/// Sharing with what a desktop has: the browser, the mail program and the clipboard. What the user does there cannot be
/// seen from here, so no result claims that anything was posted or sent.
#pragma once

#include "desktop/Attachments.h"
#include "desktop/Launcher.h"
#include "platform/device/SocialSharing.h"

class QWidget;

namespace zepta {

class Links;

class DesktopSocialSharing : public SocialSharing, private QObject {
public:
    DesktopSocialSharing(QWidget& window, Links& links, FileSystem& files);

    bool isFacebookSupported() const override { return true; }
    /// Facebook's share page needs neither an app nor a login of ours.
    void initFacebook(const QString& /*appId*/) override {}
    bool isFacebookAuthenticated() const override { return _loggedIn; }
    void loginToFacebook(const QString& permissions) override;
    void logoutOfFacebook() override;
    void showFacebookFeedDialog(const FeedStory& story) override;
    void showFacebookInviteDialog(const QString& title, const QString& message) override;
    void sendFacebookRequest(const GraphRequest& request) override;
    void postFacebookPhoto(const QString& text, const QImage& image) override;
    void presentFacebookPage(const QString& pageId) override;

    bool isTweetSheetAvailable() const override { return true; }
    void showTweetSheet(const QString& text, const QImage& image) override;

    bool isMailAvailable() const override;
    void showMailComposer(const QString& subject, const QString& text, const QImage& image) override;

    bool isShareSheetAvailable() const override { return true; }
    void showShareSheet(const QString& subject, const QString& text, const QImage& image) override;

private:
    /// Reports `opened`, or a failed request if the address cannot be shared.
    void openFacebookSharePage(const QString& address, const QString& text, const SocialResult& opened);
    void report(const SocialResult& result);

    QWidget& _window;
    Links& _links;
    Attachments _attachments;
    Launcher _launcher;
    bool _loggedIn = false;
};

} // namespace zepta
