/*
 * Plays the device around the app: it rolls once what the device can do, then offers weighted
 * moves for whatever dialog, camera, picker or network call is waiting, and for failures of disk
 * and network. The offer methods only add to a list; the app is touched when a move is played.
 * Social calls are the exception in that they pass through a queue, filled when moves are offered
 * and emptied one result at a time. All chance comes from the one shared Dice, so an added or
 * reordered roll changes the rest of a run.
 */
#include "scenarios/random/FickleDevice.h"

#include "support/ExifFixture.h"
#include "support/Photos.h"

namespace zepta {

namespace {

/// Against the weights of the user's touches: a screen that waits is answered soon, but not always first.
constexpr double WAITING = 60;

} // namespace

// App and dice are kept by reference and must outlive the device.
FickleDevice::FickleDevice(TestApp& app, Dice& dice, double trouble) : _app(app), _dice(dice), _trouble(trouble)
{
    for (bool* rare : {&app.picker.available, &app.instagram.installed})
        *rare = dice.chance(0.3);
    // Each ability is rolled for itself: at a trouble of 0.1, about one in ten is missing. The
    // rare ones above do not depend on trouble.
    for (bool* usual :
         {&app.cameraRoll.canBrowse, &app.cameraRoll.canAddBitmaps, &app.accelerometer.supported,
          &app.social.facebookSupported, &app.social.tweetSheetAvailable, &app.social.mailAvailable,
          &app.social.shareSheetAvailable, &app.pinterest.available, &app.store.writable, &app.network.reachable})
        *usual = !dice.chance(trouble);

    const auto creation = [&app](const QString& name) {
        return app.disk.inDocuments(Config::APP_DEVICE_FOLDER_PATH + name);
    };
    // Half of the runs start with a creation from an earlier day, and some with a file of that
    // kind that holds no image at all.
    if (dice.chance(0.5))
        app.disk.put(creation("2024-06-01_10-00-00_space.jpg"), markedJpeg({30, 40}));
    if (dice.chance(trouble))
        app.disk.put(creation("2024-06-02_10-00-00_fold.jpg"), "no picture");
}

void FickleDevice::offerAnswers(Moves& moves)
{
    offerDialogAnswers(moves);
    offerPhotos(moves);
    offerSocialResults(moves);
}

void FickleDevice::offerDialogAnswers(Moves& moves)
{
    for (const QString& button : _app.dialogs.buttons()) {
        // Only the confirming button of the delete question in the device gallery counts. This is
        // settled when the move is offered, so the move carries the answer with it.
        const bool deletes = _app.section() == Section::devicegallery &&
                             _app.dialogs.message() == Config::ND_DELETE_MESSAGE &&
                             button == Config::ND_DELETE_BUTTON_PROCEED;
        // Every button weighs 30, so a dialog with two buttons weighs as much as one open camera.
        moves.push_back({WAITING / 2, "answer " + button + " to " + _app.dialogs.message().simplified().left(40),
                         [this, button, deletes] {
                             // Counted before the press, so that the number is already right when
                             // the app reacts.
                             _deletesApproved += deletes ? 1 : 0;
                             _app.dialogs.press(button);
                         }});
    }
}

void FickleDevice::offerPhotos(Moves& moves)
{
    // Even without trouble a screen sometimes gives up: the weight is 3 at a trouble of 0 and 9 at
    // 0.2, against 60 for success.
    const double failure = WAITING * (0.05 + _trouble / 2);
    if (_app.camera.isOpen()) {
        using enum CameraReport::Status;
        // The photo is made only when the move is played, so an offer that is not taken writes no
        // file.
        moves.push_back({WAITING, "camera shoots", [this] { _app.camera.shoot(somePhoto()); }});
        moves.push_back({failure, "camera gives up", [this] {
                             _app.camera.answer({_dice.oneOf({cancelled, error})});
                         }});
    }
    if (_app.cameraRoll.isOpen()) {
        using enum BrowseReport::Status;
        moves.push_back({WAITING, "browser selects", [this] { _app.cameraRoll.select(somePhoto()); }});
        moves.push_back({failure, "browser gives up", [this] {
                             _app.cameraRoll.answer({_dice.oneOf({cancelled, error, readError})});
                         }});
    }
    if (_app.picker.isOpen()) {
        // Rolled at the offer, unlike the other failures, because the move's name tells the
        // status. The move then has to give that same one.
        const QString status = _dice.oneOf({"DID_CANCEL", "ERROR", "NOT_SUPPORTED", "PICASSA_NOT_SUPPORTED", "?"});
        moves.push_back({WAITING, "picker picks", [this] { _app.picker.answer("OK", somePhotoFile()); }});
        moves.push_back({failure, "picker says " + status, [this, status] { _app.picker.answer(status, {}); }});
    }
}

MediaItem FickleDevice::somePhoto()
{
    // Four photos in five come as a file. The others are fetched on demand and arrive up to two
    // seconds later, as a null image if trouble strikes.
    if (_dice.chance(0.8))
        return {.file = somePhotoFile()};
    const QImage picture = _dice.chance(_trouble) ? QImage() : markedPicture({30, 40});
    return {.fetchContent = [this, picture](const MediaItem::OnContent& onContent) {
        // The inner function copies the callback and the picture, since it runs long after this
        // call has returned.
        return _app.scheduler.after(_dice.between(0s, 2s), [=] { onContent(picture, "offline"); });
    }};
}

QString FickleDevice::somePhotoFile()
{
    // A size listed twice is twice as likely: 30x40 comes up in two of six rolls.
    const QSize size = _dice.oneOf<QSize>({{30, 40}, {30, 40}, {40, 30}, {32, 32}, {27, 48}, {1, 1}});
    // EXIF defines the orientations 1 to 8, so 0 and 9 test values outside the standard.
    const auto orientation = static_cast<quint16>(_dice.below(10));
    const QByteArray jpeg = withExif(markedJpeg(size), orientation, _dice.chance(0.3));
    // A damaged photo is cut at a random length, always short of the whole and possibly down to
    // nothing.
    return _app.disk.put("/photos/photo.jpg", _dice.chance(_trouble) ? jpeg.left(_dice.below(jpeg.size())) : jpeg);
}

void FickleDevice::offerSocialResults(Moves& moves)
{
    // Comes first, so that a call made since the last offer can be answered in this round.
    noteSocialCalls();
    if (_socialResults.empty())
        return;
    // However many results wait, one move stands for them all and gives the oldest. It looks at
    // the queue when it is played.
    const auto answer = [this] {
        const SocialResult result = _socialResults.front();
        _socialResults.pop_front();
        _app.social.answer(result);
    };
    const int kind = static_cast<int>(_socialResults.front().kind);
    moves.push_back({WAITING / 2, QString("network gives result %1").arg(kind), answer});
}

/// Each call ends in one result of its own family.
void FickleDevice::noteSocialCalls()
{
    using enum SocialResult::Kind;
    // Taking each list out with std::exchange leaves it empty, so no call is noted twice. Calls
    // found together are queued by family, in the order below, not in the order they were made. A
    // kind that is listed twice is twice as likely.
    FakeSocialSharing& social = _app.social;
    for (auto count = std::exchange(social.logins, {}).size(); count > 0; --count)
        expectOneOf({facebookLoggedIn, facebookLoggedIn, facebookLoginCanceled, facebookLoginFailed});
    for (auto count = std::exchange(social.stories, {}).size(); count > 0; --count)
        expectOneOf({facebookDialogFinished, facebookDialogCanceled, facebookDialogFailed});
    for (const GraphRequest& request : std::exchange(social.requests, {}))
        expectOneOf({facebookRequestAnswered, facebookRequestAnswered, facebookRequestFailed}, request.path);
    for (const SharedPicture& picture : std::exchange(social.shared, {})) {
        if (picture.network == "facebook")
            expectOneOf({facebookRequestAnswered, facebookRequestFailed}, "me/photos");
        else if (picture.network == "twitter")
            expectOneOf({tweetFinished, tweetCanceled, tweetFailed});
        else if (picture.network == "email")
            expectOneOf({mailSent, mailSaved, mailCanceled, mailFailed});
        else
            expectOneOf({sheetShared, sheetCanceled});
    }
}

// The result is fixed when the call is noted, not when it is delivered. The JSON is rolled apart
// from the kind, so a success may carry an empty object or text that is not JSON.
void FickleDevice::expectOneOf(std::initializer_list<Kind> kinds, const QString& graphPath)
{
    _socialResults.push_back({.kind = _dice.oneOf(kinds),
                              .graphPath = graphPath,
                              .json = _dice.oneOf({R"({"post_id":"1"})", "{}", "<"}),
                              .people = _dice.chance(0.5) ? std::optional(QStringList{"Ada"}) : std::nullopt});
}

void FickleDevice::offerEvents(Moves& moves)
{
    FakeDisk& disk = _app.disk;
    // Read at the offer, so that the move's name and its effect agree.
    const bool online = _app.network.reachable;
    // These weigh little against the 60 of a waiting screen. At a trouble of 0.2 going offline
    // weighs 0.4 and coming back 4, so the network is mostly there; at 0 the failures weigh
    // nothing.
    moves.insert(
        moves.end(),
        {
            {1, "deactivate", [this] { _app.application.dispatch(Application::DEACTIVATE); }},
            {1, "activate", [this] { _app.application.dispatch(Application::ACTIVATE); }},
            {online ? 2 * _trouble : 4, online ? "go offline" : "go online", [=, this] { setReachable(!online); }},
            {10 * _trouble, "disk is about to fail once", [&] { disk.failCall(1 + _dice.below(3)); }},
            {_trouble, "disk is full", [&disk] { disk.failWrites(); }},
            {_trouble, "disk is unreadable", [&disk] { disk.failReads(); }},
            {_trouble, "disk keeps its files", [&disk] { disk.failRemoves(); }},
            {5 * _trouble, "device recovers", [this] { recover(); }},
        });
}

void FickleDevice::recover()
{
    _app.disk.failCall(0);
    _app.disk.failReads(false);
    _app.disk.failWrites(false);
    _app.disk.failRemoves(false);
    // An app that is already online hears of no change.
    if (!_app.network.reachable)
        setReachable(true);
}

void FickleDevice::setReachable(bool reachable)
{
    // Set before the event goes out, so that listeners who look at the network see its new state.
    _app.network.reachable = reachable;
    _app.network.dispatch(Reachability::NETWORK_CHANGE);
}

} // namespace zepta
