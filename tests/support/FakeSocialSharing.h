/// Social networks that note what they are given; a test says how each call ends.
#pragma once

#include "platform/device/Instagram.h"
#include "platform/device/Pinterest.h"
#include "platform/device/SocialSharing.h"

#include <vector>

namespace zepta {

/// A picture with its words, as it was handed to a network.
struct SharedPicture {
    QString network;
    QString text;
    QImage image;
    QString subject{};
};

class FakeSocialSharing : public SocialSharing {
public:
    bool isFacebookSupported() const override { return facebookSupported; }
    void initFacebook(const QString&) override {}
    bool isFacebookAuthenticated() const override { return loggedIn; }
    void loginToFacebook(const QString& permissions) override { logins << permissions; }
    void logoutOfFacebook() override { loggedIn = false; }
    void showFacebookFeedDialog(const FeedStory& story) override { stories.push_back(story); }
    void showFacebookInviteDialog(const QString&, const QString& message) override { invitations << message; }
    void sendFacebookRequest(const GraphRequest& request) override { requests.push_back(request); }
    void presentFacebookPage(const QString&) override {}
    void postFacebookPhoto(const QString& text, const QImage& image) override
    {
        shared.push_back({"facebook", text, image});
    }

    bool isTweetSheetAvailable() const override { return tweetSheetAvailable; }
    void showTweetSheet(const QString& text, const QImage& image) override
    {
        shared.push_back({"twitter", text, image});
    }

    bool isMailAvailable() const override { return mailAvailable; }
    void showMailComposer(const QString& subject, const QString& text, const QImage& image) override
    {
        shared.push_back({"email", text, image, subject});
    }

    bool isShareSheetAvailable() const override { return shareSheetAvailable; }
    void showShareSheet(const QString& subject, const QString& text, const QImage& image) override
    {
        shared.push_back({"share", text, image, subject});
    }

    void answer(const SocialResult& result)
    {
        if (result.kind == SocialResult::Kind::facebookLoggedIn)
            loggedIn = true;
        dispatch(RESULT, result);
    }

    bool facebookSupported = true;
    bool tweetSheetAvailable = true;
    bool mailAvailable = true;
    bool shareSheetAvailable = true;
    bool loggedIn = false;

    QStringList logins;
    QStringList invitations;
    std::vector<FeedStory> stories;
    std::vector<GraphRequest> requests;
    std::vector<SharedPicture> shared;
};

class FakePinterest : public Pinterest {
public:
    void init(const QString& pClientId) override { clientId = pClientId; }
    bool canPin() const override { return available; }
    bool createPin(const QString& imageUrl, const QString& sourceUrl, const QString& description) override
    {
        pins.push_back({imageUrl, sourceUrl, description});
        return true;
    }

    bool available = true;
    std::optional<QString> clientId;
    std::vector<QStringList> pins;
};

class FakeInstagram : public Instagram {
public:
    bool isInstalled() const override { return installed; }
    void share(const QImage& image, const QString& caption) override
    {
        shared.push_back({"instagram", caption, image});
    }

    bool installed = false;
    std::vector<SharedPicture> shared;
};

} // namespace zepta
