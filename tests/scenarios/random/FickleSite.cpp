/*
 * Answers every HTTP request of the app as a product site would, with a share of late, broken and
 * missing replies, and lets the open web pages act. Each request passes through prepareReply(),
 * which picks its fate and delay and then schedules a proper body, a garbled one or a refusal.
 * Pages do nothing by themselves: offer() turns what each could do into weighted moves. The names
 * and addresses given out here are the ones the Inspector later compares.
 */
#include "scenarios/random/FickleSite.h"

#include "support/Photos.h"

namespace zepta {

namespace {

/// Even a site that never answers ends in a reply: the client gives up, at worst after the app's own time-out.
constexpr Seconds CLIENT_GIVES_UP = Config::UPLOAD_TIMEOUT + 10s;

// The products differ in the fields they leave out: only the first has an image, only the second
// has sizes and only the third a minimum width.
constexpr auto PRODUCTS = R"([
    {"nid": 1, "title": "Bag", "price": 19, "category": "all", "imageUrl": "http://site.example/bag.jpg"},
    {"nid": 2, "title": "Shirt", "price": 29, "category": "all", "size": "S,M"},
    {"nid": 3, "title": "Poster", "price": 39, "category": "4:3", "min_width": 30}])";
constexpr auto USER = R"({"name": "ada@example.org", "field_tooltipseen": {"und": [{"value": "true"}]}})";
constexpr auto ACCEPTED = R"({"result": "success", "code": "ok", "nid": "%1", "url": "http://site.example/creation/7",
    "image_url": "http://site.example/7.jpg"})";
constexpr auto TAPPED_CREATION =
    R"({"url":"http://site.example/8","image":"http://site.example/8.jpg","nid":"%1","dimensions":"%2"})";

} // namespace

QString uploadAddressOf(const QString& fileName)
{
    // Upload replies and the Inspector's check of submissions both use this address, so its form
    // is fixed in one place.
    return "http://site.example/uploads/" + fileName;
}

FickleSite::FickleSite(TestApp& app, Dice& dice, double trouble) : _app(app), _dice(dice), _trouble(trouble)
{
    // The hook keeps a pointer to this object, which must therefore live as long as requests can
    // come.
    app.http.onRequest = [this](const HttpRequest& request) { prepareReply(request); };
}

void FickleSite::prepareReply(const HttpRequest& request)
{
    enum class Fate : std::uint8_t { right, late, broken, refused, never };
    using enum Fate;
    // Of the six entries late and broken have two each. At a trouble of 0.3 that makes one request
    // in ten late, one in ten broken, and one in twenty each refused or never answered.
    const Fate fate =
        !calm && _dice.chance(_trouble) ? _dice.oneOf({late, late, broken, broken, refused, never}) : right;

    Seconds delay = calm ? 0s : _dice.between(0s, 0.8s);
    if (fate == late)
        delay = _dice.between(1s, 10s);
    else if (fate == never)
        delay = CLIENT_GIVES_UP;
    // Only ever moves forward: a quick reply must not hide a slower one that is still due.
    _lastReplyDue = std::max<Seconds>(_lastReplyDue, _app.scheduler.now() + delay);

    // The network is looked at when the request is made, not when its reply is due. Offline
    // refuses even while calm is set.
    if (fate == refused || fate == never || !_app.network.reachable)
        _app.http.refuse(request.url, delay);
    else
        _app.http.answer(request.url, fate == broken ? garbled(properReply(request)) : properReply(request), delay);
}

QByteArray FickleSite::properReply(const HttpRequest& request)
{
    // Addresses are matched by their beginning and the first match wins, so the order of these
    // checks matters.
    const auto asks = [&request](const QString& address) { return request.url.startsWith(address); };
    if (asks(Config::VERSION_CHECK_URL))
        return appInfo();
    // The count starts at 100 and grows by 0 or 1 with each request, even if the reply is garbled
    // afterwards.
    if (asks(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT))
        return QString(R"([{"count": %1}])").arg(_galleryCount += _dice.below(2)).toUtf8();
    if (asks(Config::DRUPAL_PRODUCTS_PATH_GET))
        return PRODUCTS;
    if (asks(Config::DRUPAL_USER_VO_DB_PATH_GET))
        return _dice.chance(0.2) ? USER : "{}";
    // The file's name comes back as the nid, so a link can be traced to its creation. A submission
    // without that name throws here.
    if (asks(Config::URL_APPLY_CONTEST))
        return QString(ACCEPTED).arg(formField(request.body, "file_name").value()).toUtf8();
    if (request.upload)
        return QString(R"({"uri": "u", "uri_full": "%1", "fid": 41})")
            .arg(uploadAddressOf(request.upload->fileName))
            .toUtf8();
    return request.url.endsWith(".jpg") ? markedJpeg({24, 32}) : "{}";
}

QByteArray FickleSite::appInfo()
{
    const QString version = _dice.chance(0.1) ? "2.0.0" : "1.5.0";
    const QString hasNews = _dice.chance(0.3) ? "true" : "false";
    return QString(R"({"minimum_heapsize": "0", "maximum_heapsize": "512", "newsfeed_update_interval": 10,
        "version_android": "%1", "version_ios": "%1",
        "notification": {"display": "%2", "0": {"date": %3, "url": "http://site.example/news"}}})")
        .arg(version, hasNews)
        .arg(_galleryCount)
        .toUtf8();
}

QByteArray FickleSite::garbled(const QByteArray& body)
{
    if (_dice.chance(0.4))
        return _dice.oneOf({"", "null", "[]", "[{}]", "<html>Log in</html>", R"({"result":"error","errorcode":"x"})"});
    // At least one byte is lost. This needs a body that is not empty, and the shortest proper
    // reply is the two bytes of an empty object.
    return body.left(_dice.below(body.size()));
}

void FickleSite::offer(Moves& moves)
{
    for (FakeWebView* page : _app.webViews.alive) {
        if (page->url.startsWith(Config::ZEPTA_NEWSFEED_PATH)) {
            offerNewsfeed(*page, moves);
            continue;
        }
        // A hidden page probably waits to be shown, so its loading is pressing. The move holds a
        // plain pointer to the page and must be played while the page is alive.
        moves.push_back({page->shown ? 1.0 : 30.0, "page has loaded", [page] { page->finishLoading(); }});
        if (_app.section() == Section::checkout)
            offerCheckout(*page, moves);
    }
}

/// A hidden page runs on, and a message may be on its way when the page is covered.
void FickleSite::offerNewsfeed(FakeWebView& page, Moves& moves)
{
    const auto message = [&](double weight, const QString& json) {
        moves.push_back({weight, "newsfeed says " + json, [&page, json] { page.sendMessage(json); }});
    };
    const bool visited = _app.section() == Section::newsfeed;
    const double stray = visited ? 2 : 0.2;
    // Likely only on a visited page that is neither shown nor was ever replaced by a snapshot. At
    // other times it is a stray message, weighing 2 in the newsfeed and 0.2 elsewhere.
    message(visited && !page.shown && page.snapshotsTaken == 0 ? 20 : stray, R"({"image_loaded":2,"total":20})");
    const QString dimensions = _dice.oneOf({"24,32", "900,1200", "900,1200", ""});
    message(page.shown ? 10 : stray, QString(TAPPED_CREATION).arg(NEWSFEED_NID, dimensions));
    // Messages with missing, odd or unreadable content may come at any time.
    message(0.3, _dice.oneOf({R"({"offset":3})", R"({"difference":2})", R"({"url":"file:///","image":7})", "{"}));
    message(10 * _trouble * stray, R"({"error":"no more"})");
}

void FickleSite::offerCheckout(FakeWebView& page, Moves& moves)
{
    const auto link = [&](double weight, const QString& name) {
        // A relative name ends up beside the checkout page, while a full address stays as it is.
        // The last link below thus has the right file name on a foreign host.
        const QString address = QUrl(Config::ZEPTA_PAYPAL_CHECKOUT_PATH).resolved(name).toString();
        moves.push_back({weight, "checkout goes to " + name, [&page, address] { page.navigate(address); }});
    };
    link(page.shown ? 25 : 1, "DoExpressCheckoutPayment.php");
    link(2, "APIError.php");
    link(2, "http://elsewhere.example/DoExpressCheckoutPayment.php");
}

} // namespace zepta
