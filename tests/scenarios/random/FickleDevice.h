/// The device in a random run: its own screens give every kind of answer, and its disk and network come and go.
#pragma once

#include "scenarios/random/Dice.h"
#include "support/TestApp.h"

#include <deque>

namespace zepta {

class FickleDevice {
public:
    /// Picks what the device can do. `trouble` is the share of things that go wrong.
    FickleDevice(TestApp& app, Dice& dice, double trouble);

    /// Adds an answer for each dialog, picker or network that is waiting to give one.
    void offerAnswers(Moves& moves);
    /// Adds what may happen to the device at any time.
    void offerEvents(Moves& moves);
    /// Ends every failure of disk and network.
    void recover();

    /// How many creations the user has agreed to delete.
    int deletesApproved() const { return _deletesApproved; }

private:
    using Kind = SocialResult::Kind;

    void offerDialogAnswers(Moves& moves);
    void offerPhotos(Moves& moves);
    void offerSocialResults(Moves& moves);
    void noteSocialCalls();
    void expectOneOf(std::initializer_list<Kind> kinds, const QString& graphPath = {});
    MediaItem somePhoto();
    QString somePhotoFile();
    void setReachable(bool reachable);

    TestApp& _app;
    Dice& _dice;
    double _trouble;
    int _deletesApproved = 0;
    std::deque<SocialResult> _socialResults;
};

} // namespace zepta
