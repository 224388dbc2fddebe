/*
 * Plays the network for the app: send records a request, picks its route and puts the reply on the
 * scheduler. What belongs to a running request sits in a Transfer that is handed out in the
 * returned handle, while the fake keeps only weak pointers for counting. The methods that set up
 * answers all end in answerWith, which appends a route.
 */
#include "support/FakeHttp.h"

#include <QUrl>

#include <algorithm>

namespace zepta {
namespace {

HttpReply refusal(const HttpRequest&)
{
    return HttpReply::failure("Connection refused");
}

} // namespace

// Owns the handles of its scheduled steps, so they go when the transfer goes.
struct FakeHttp::Transfer {
    bool open = true;
    Handles steps;
};

void FakeHttp::answer(const QString& url, const QByteArray& body, Seconds delay)
{
    answerWith(
        url, [body](const HttpRequest&) { return HttpReply{.ok = true, .body = body}; }, delay);
}

void FakeHttp::answerWith(const QString& url, Responder responder, Seconds delay)
{
    _routes.push_back({url, std::move(responder), delay});
}

void FakeHttp::refuse(const QString& url, Seconds delay)
{
    answerWith(url, refusal, delay);
}

void FakeHttp::neverAnswer(const QString& url)
{
    // An empty responder makes send return before it schedules anything, so the request stays open
    // until the app gives it up.
    answerWith(url, {});
}

std::vector<HttpRequest> FakeHttp::requestsTo(const QString& url) const
{
    std::vector<HttpRequest> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const auto& each) { return each.url.startsWith(url); });
    return found;
}

int FakeHttp::openRequests() const
{
    return static_cast<int>(std::ranges::count_if(_transfers, [](const auto& weak) {
        const auto transfer = weak.lock();
        return transfer && transfer->open;
    }));
}

FakeHttp::Route FakeHttp::routeFor(const HttpRequest& request) const
{
    // The fallback has an empty address, so any matching route is at least as long and beats it,
    // even for a probe.
    Route best{"", refusal, 0s};
    if (request.method == HttpRequest::Method::head && siteAnswersProbe)
        best.responder = [](const HttpRequest&) { return HttpReply{.ok = true}; };
    for (const Route& route : _routes) {
        // Two matching beginnings of the same length are the same text, so >= lets the later of
        // two equal routes win.
        if (request.url.startsWith(route.url) && route.url.size() >= best.url.size())
            best = route;
    }
    return best;
}

Handle FakeHttp::send(HttpRequest request, OnReply onReply, OnProgress onProgress)
{
    requests.push_back(request);
    // Comes before the route is looked up, so the listener can still add one for this very
    // request.
    if (onRequest)
        onRequest(request);
    const Route route = routeFor(request);
    auto transfer = std::make_shared<Transfer>();
    _transfers.push_back(transfer);
    if (!route.responder)
        return Handle(transfer);

    // With a delay of 4 s, half is reported at 2 s and the whole at 4 s, when the reply is due as
    // well.
    if (onProgress) {
        transfer->steps += _scheduler.after(route.delay / 2, [onProgress] { onProgress(0.5); });
        transfer->steps += _scheduler.after(route.delay, [onProgress] { onProgress(1); });
    }
    // Captures a reference to the flag and not the shared pointer: the transfer owns this step, so
    // a shared pointer in it would keep both alive in a circle.
    transfer->steps += _scheduler.after(
        route.delay, [&open = transfer->open, route, request = std::move(request), onReply = std::move(onReply)] {
            // Cleared first, so that openRequests no longer counts this request while the app
            // handles the reply.
            open = false;
            onReply(route.responder(request));
        });
    return Handle(transfer);
}

std::optional<QString> formField(const QString& encodedForm, const QString& name)
{
    for (const QString& pair : encodedForm.split('&')) {
        // The plus signs must become blanks before the decoding, or a real plus would be lost:
        // a%2Bb+c gives "a+b c". Later equals signs stay in the value, and the first field of that
        // name wins.
        if (pair.section('=', 0, 0) == name)
            return QUrl::fromPercentEncoding(pair.section('=', 1).replace('+', ' ').toUtf8());
    }
    return std::nullopt;
}

} // namespace zepta
