/*
 * Carries out sharing by opening a web page, the mail program or a share sheet. Outcomes go
 * through report(), which dispatches RESULT from the event loop and not inside the call. Feed
 * stories and POST requests both end in openFacebookSharePage(), while other Graph requests are
 * answered with nothing but their path.
 */
#include "desktop/DesktopSocialSharing.h"

#include "desktop/ShareSheet.h"
#include "platform/device/Http.h"
#include "platform/device/Links.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace zepta {

namespace {

using enum SocialResult::Kind;

const QString MAIL_PROGRAM = "xdg-email";
const QString FACEBOOK_SHARE_PAGE = "https://www.facebook.com/sharer/sharer.php?";
const QString TWEET_COMPOSER = "https://twitter.com/intent/tweet?";

// The first field of that name counts; a missing one gives a null string.
QString valueOf(const Form& form, const QString& name)
{
    const auto field = std::ranges::find(form, name, &Form::value_type::first);
    return field == form.end() ? QString() : field->second;
}

} // namespace

DesktopSocialSharing::DesktopSocialSharing(QWidget& window, Links& links, FileSystem& files)
    : _window(window), _links(links), _attachments(files)
{
}

void DesktopSocialSharing::loginToFacebook(const QString& /*permissions*/)
{
    _loggedIn = true;
    report({facebookLoggedIn});
}

void DesktopSocialSharing::logoutOfFacebook()
{
    // Clears the flag and tells whether it was set, so a second logout reports nothing.
    if (std::exchange(_loggedIn, false))
        report({facebookLoggedOut});
}

void DesktopSocialSharing::showFacebookFeedDialog(const FeedStory& story)
{
    openFacebookSharePage(story.link, story.name, {facebookDialogFinished});
}

void DesktopSocialSharing::showFacebookInviteDialog(const QString& /*title*/, const QString& /*message*/)
{
    report({facebookDialogFailed, "Inviting friends needs an account"});
}

void DesktopSocialSharing::sendFacebookRequest(const GraphRequest& request)
{
    const SocialResult answered{.kind = facebookRequestAnswered, .graphPath = request.path};
    // The comparison is exact: a method in lower case would be answered without opening a page.
    if (request.method == "POST")
        openFacebookSharePage(valueOf(request.parameters, "url"), valueOf(request.parameters, "name"), answered);
    else
        report(answered);
}

void DesktopSocialSharing::postFacebookPhoto(const QString& /*text*/, const QImage& /*image*/)
{
    report({facebookRequestFailed, "The share page takes addresses, not pictures"});
}

void DesktopSocialSharing::presentFacebookPage(const QString& pageId)
{
    _links.open("https://www.facebook.com/" + percentEncoded(pageId));
}

void DesktopSocialSharing::openFacebookSharePage(const QString& address, const QString& text,
                                                 const SocialResult& opened)
{
    // Checked first, so that no page opens for an address that it could not show.
    if (!isWebAddress(address))
        report({facebookRequestFailed, "The picture is not online"});
    else if (!_links.open(FACEBOOK_SHARE_PAGE + formEncoded({{"u", address}, {"quote", text}})))
        report({facebookRequestFailed, "There is no browser"});
    else
        report(opened);
}

void DesktopSocialSharing::showTweetSheet(const QString& text, const QImage& image)
{
    if (!_links.open(TWEET_COMPOSER + formEncoded({{"text", text.trimmed()}})))
        return report({tweetFailed});
    // The composer's address carries only text, so the picture waits on the clipboard to be
    // pasted. This comes after the opening: a failed one leaves the user's clipboard alone.
    QGuiApplication::clipboard()->setImage(image);
    // Of the three ends of a tweet, this is the one that claims nothing.
    report({tweetCanceled});
}

bool DesktopSocialSharing::isMailAvailable() const
{
    return Launcher::isInstalled(MAIL_PROGRAM);
}

void DesktopSocialSharing::showMailComposer(const QString& subject, const QString& text, const QImage& image)
{
    // The mail program takes a path and not an image, so the picture has to be a file before the
    // program starts.
    const std::optional<QString> attachment = _attachments.keep(image);
    if (!attachment)
        return report({mailFailed});
    // Only the start is known here, hence saved and not sent.
    _launcher.start(MAIL_PROGRAM, {"--utf8", "--subject", subject, "--body", text, "--attach", *attachment},
                    [this](bool started) { report({started ? mailSaved : mailFailed}); });
}

void DesktopSocialSharing::showShareSheet(const QString& subject, const QString& text, const QImage& image)
{
    // The sheet deletes itself when closed, and the window deletes it if that goes first. It is
    // given _attachments, which belongs to this object.
    auto* sheet = new ShareSheet(subject, text, image, _attachments, &_window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this,
            [this](int answer) { report({answer == QDialog::Accepted ? sheetShared : sheetCanceled}); });
    sheet->open();
}

void DesktopSocialSharing::report(const SocialResult& result)
{
    // Listeners run after the calling method has returned. A result still queued when this object
    // is destroyed is dropped.
    QMetaObject::invokeMethod(
        this, [this, result] { dispatch(RESULT, result); }, Qt::QueuedConnection);
}

} // namespace zepta
