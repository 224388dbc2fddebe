/// Knows what has to be true of the app, whatever its user does.
#pragma once

#include "support/TestApp.h"

#include <stdexcept>

namespace zepta {

/// Ends a random run.
struct Fault : std::runtime_error {
    explicit Fault(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// How often each section was reached and each goal achieved.
using Tally = std::map<QString, int>;

/// Its checks throw a `Fault`.
class Inspector {
public:
    Inspector(TestApp& app, Tally& tally) : _app(app), _tally(tally) {}

    /// After every launch.
    void watch();
    /// At any moment: each save that was reported is whole, and each submission or order is of the creation that was
    /// chosen.
    void checkCreations(int deletesApproved);
    /// When nothing is under way: one section is shown, with nothing left over from another and nothing in its way.
    void checkAtRest();
    /// One line on what the user sees.
    QString describe();

private:
    void onSaveReported();
    void onShareMenueUsed();
    void checkSubmissions();
    void checkOrder();
    void checkSection();
    void checkCovers();

    TestApp& _app;
    Tally& _tally;
    std::map<QString, QByteArray> _saved; ///< By path.
    int _deletesSeen = 0;
    QString _chosen; ///< The nid, now or once submitted, of the creation for which the share menu was last used.
};

} // namespace zepta
