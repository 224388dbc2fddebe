/// The product site and its pages in a random run: replies come right, late, broken or never.
#pragma once

#include "scenarios/random/Dice.h"
#include "support/TestApp.h"

namespace zepta {

/// Of the creation that is tapped in the newsfeed. A submitted one gets its file's name as its nid.
inline const QString NEWSFEED_NID = "newsfeed";

class FickleSite {
public:
    /// `trouble` is the share of requests that go wrong.
    FickleSite(TestApp& app, Dice& dice, double trouble);

    /// Adds what the open pages could do now.
    void offer(Moves& moves);
    /// How long the slowest reply so far is still going to take.
    Seconds backlog() const { return std::max<Seconds>(0s, _lastReplyDue - _app.scheduler.now()); }

    /// While it is set, every new request is answered well and at once.
    bool calm = false;

private:
    void prepareReply(const HttpRequest& request);
    QByteArray properReply(const HttpRequest& request);
    QByteArray appInfo();
    QByteArray garbled(const QByteArray& body);
    void offerNewsfeed(FakeWebView& page, Moves& moves);
    void offerCheckout(FakeWebView& page, Moves& moves);

    TestApp& _app;
    Dice& _dice;
    double _trouble;
    Seconds _lastReplyDue{0};
    int _galleryCount = 100;
};

/// The address under which the site keeps an uploaded file.
QString uploadAddressOf(const QString& fileName);

} // namespace zepta
