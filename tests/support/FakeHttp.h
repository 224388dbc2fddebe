/// A scriptable product site: records every request and answers it now, late, broken or never.
#pragma once

#include "platform/device/Http.h"
#include "platform/time/Scheduler.h"

#include <deque>
#include <memory>
#include <vector>

namespace zepta {

/// Routes match by the start of the address, the longest first; a later route replaces an equal one. A request
/// without a route is refused. Replies come when the scheduler advances, even those without a delay.
class FakeHttp : public Http {
public:
    using Responder = std::function<HttpReply(const HttpRequest&)>;

    explicit FakeHttp(Scheduler& scheduler) : _scheduler(scheduler) {}

    void answer(const QString& url, const QByteArray& body, Seconds delay = 0s);
    void answerWith(const QString& url, Responder responder, Seconds delay = 0s);
    void refuse(const QString& url, Seconds delay = 0s);
    void neverAnswer(const QString& url);

    /// The answer to a connectivity probe that has no route.
    bool siteAnswersProbe = true;

    /// Hears of each request in time to set its route.
    std::function<void(const HttpRequest&)> onRequest;

    std::deque<HttpRequest> requests;
    std::vector<HttpRequest> requestsTo(const QString& url) const;
    /// How many requests are neither answered nor cancelled.
    int openRequests() const;

    Handle send(HttpRequest request, OnReply onReply, OnProgress onProgress) override;

private:
    struct Route {
        QString url;
        Responder responder; ///< Empty for silence.
        Seconds delay;
    };
    struct Transfer;

    Route routeFor(const HttpRequest& request) const;

    Scheduler& _scheduler;
    std::vector<Route> _routes;
    std::vector<std::weak_ptr<Transfer>> _transfers;
};

/// The decoded value of a field in a query or form body; none when it is missing.
std::optional<QString> formField(const QString& encodedForm, const QString& name);

} // namespace zepta
