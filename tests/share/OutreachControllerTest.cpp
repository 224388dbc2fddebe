#include "share/OutreachController.h"

#include "events/ApplicationEvent.h"
#include "events/OutreachResult.h"
#include "support/ModelFixture.h"

namespace zepta {
namespace {

using enum SocialResult::Kind;
using testing::ElementsAre;

struct Outreach : ModelFixture {
    Outreach()
    {
        relay.on(ApplicationEvent::ON_OUTREACH_EVENT,
                 [this](const OutreachResult& result) { heard << result.name() + ' ' + result.network(); });
    }

    OutreachController relay{social, appVO};
    QStringList heard;
};

TEST_F(Outreach, EveryResultGetsItsIdAndNetwork)
{
    const QByteArray posted = R"({"post_id":"1_2"})";
    // Kinds that fail or end without a share may name the network as unknown. A finished dialog
    // counts as a posted photo only if its JSON has a post_id. An answered request needs three
    // things for that: a path ending in me/photos, a post_id and a list of people, even an empty
    // one. The rows before the v2.1 one each lack one of them and give a single event; that one
    // gives two, the plain answer first.
    const std::vector<std::pair<SocialResult, QString>> rows{
        {{facebookDialogCanceled}, "FB_DIALOG_CANCELED facebook"},
        {{facebookDialogFailed}, "FB_DIALOG_FAILED unknown"},
        {{facebookDialogFinished, {}, {}, posted}, "FB_POST_PHOTO_SUCCESS facebook"},
        {{facebookDialogFinished, {}, {}, "<html>"}, "FB_DIALOG_FINISHED facebook"},
        {{facebookLoggedIn}, "FB_LOGGED_IN facebook"},
        {{facebookLoggedOut}, "FB_LOGGED_OUT facebook"},
        {{facebookLoginCanceled}, "FB_LOGIN_CANCELED facebook"},
        {{facebookLoginFailed}, "FB_LOGIN_FAILED facebook"},
        {{facebookRequestFailed}, "FB_REQUEST_FAILED facebook"},
        {{facebookRequestAnswered, {}, "me/photos", posted}, "FB_REQUEST_RESPONSE facebook"},
        {{facebookRequestAnswered, {}, "me/photos", "{}", QStringList()}, "FB_REQUEST_RESPONSE facebook"},
        {{facebookRequestAnswered, {}, "me/friends", posted, QStringList()}, "FB_REQUEST_RESPONSE facebook"},
        {{facebookRequestAnswered, {}, "v2.1/me/photos", posted, QStringList()},
         "FB_REQUEST_RESPONSE facebook, FB_POST_PHOTO_SUCCESS facebook"},
        {{tweetCanceled}, "TW_DIALOG_CANCELED twitter"},
        {{tweetFailed}, "TW_DIALOG_FAILED unknown"},
        {{tweetFinished}, "TW_DIALOG_FINISHED twitter"},
        {{mailCanceled}, "MAIL_CANCELED unknown"},
        {{mailFailed}, "MAIL_FAILED unknown"},
        {{mailSaved}, "MAIL_SAVED unknown"},
        {{mailSent}, "MAIL_SENT mail"},
        {{sheetShared}, "SHARE_FINISHED share"},
        {{sheetCanceled}, "SHARE_CANCELED share"},
    };
    for (const auto& [result, expected] : rows) {
        social.answer(result);
        // Taking the list empties it, so each row is judged by its own events.
        EXPECT_EQ(std::exchange(heard, {}).join(", "), expected);
    }
}

TEST_F(Outreach, ALoginAsksForTheProfileAndKeepsItsName)
{
    social.answer({facebookLoggedIn});
    ASSERT_THAT(social.requests, ElementsAre(testing::Field(&GraphRequest::path, "me")));

    // The first name in the answer about "me" is kept. Cy, from the friends' answer, must not
    // replace it.
    social.answer({.kind = facebookRequestAnswered, .graphPath = "me", .people = QStringList{"Ada", "Bo"}});
    social.answer({.kind = facebookRequestAnswered, .graphPath = "me/friends", .people = QStringList{"Cy"}});
    EXPECT_EQ(appVO.fbName, "Ada");
}

} // namespace
} // namespace zepta
