/// Turns a button of the share menu into a post, a mail or a visit to the shop, and answers to how a post ended.
#pragma once

#include "platform/time/Handle.h"
#include "share/OutreachController.h"
#include "share/ShareTarget.h"

#include <QImage>

namespace zepta {

class ApplicationVO;
class Dialogs;
class FinalZEPTA;
struct OutreachResult;

/// One share runs at a time, behind the wait overlay. Leaving the section ends whatever has not reached a network yet.
class ShareFlow {
public:
    /// Starts the social services, logged out of Facebook.
    explicit ShareFlow(FinalZEPTA& app);

    void inviteFacebookFriends();

    /// Gives up a share that waits for the site to send its picture, and leaves the user where the share began. False
    /// when none waits so.
    bool leaveWaitForPicture();

    /// An invitation waits for the Facebook login.
    bool inviteFriends = false;

private:
    void openNewsfeedShare();
    void callShowShareMenue();
    void onShareMenueClick(ShareTarget target);
    void askBeforeFacebook();
    void openShop();
    void openNewsfeedImageLoaded();

    void delaySharePhoto();
    void sharePhoto();
    /// False if the post has to wait for the login, which this starts.
    bool requireFacebookLogin();
    void postLinkToFacebook();
    void pin();

    void createAttachmentImage();
    void attach(const QImage& image);
    void onCreateAttachmentImage(const QImage& image);
    QString attachmentText() const;

    void onOutreachEvent(const OutreachResult& result);
    void onFacebookRequestRespond();
    void reportOutcome(bool succeeded);
    void serviceUnAvailableNotification();
    void twitterUnAvailableNotification();
    void notify(const QString& title, const QString& message, const QString& button);

    /// Whether the picture is somebody's submission, which goes to Facebook as a story and not into the user's album.
    bool sharesGalleryImage() const;

    FinalZEPTA& _app;
    ApplicationVO& _appVO;
    SocialSharing& _social;
    Dialogs& _dialogs;
    OutreachController _outreach;

    ShareTarget _currentNetwork = ShareTarget::share;
    bool _facebookPostWaiting = false;
    bool _facebookPhotoRunning = false;
    Handle _nextStep; ///< The dialog, delay or download that the share waits for.
    bool _waitsForPicture = false;
    Handles _listeners;
};

} // namespace zepta
