/// The places where outside data enters the app, each as a function that takes any bytes and checks what came of them.
#pragma once

#include <QByteArrayList>

#include <array>
#include <ostream>

namespace zepta {

struct FuzzTarget {
    static const FuzzTarget pictureImport, pageBridge, serverReplies;
    /// What the product site reads from its clients.
    static const FuzzTarget siteRequests;
    /// These take the same inputs as the two before them through the whole app, a hundred times more slowly.
    static const FuzzTarget pageJourneys, serverJourneys;
    static std::array<FuzzTarget, 6> all()
    {
        return {pictureImport, pageBridge, serverReplies, pageJourneys, serverJourneys, siteRequests};
    }

    const char* name;
    /// Reports a fault as a failed expectation.
    void (*feed)(const QByteArray& input);
    /// Sound inputs to start from, and those that once showed a fault.
    QByteArrayList (*inputs)();
    /// Whether the inputs are JSON at heart, so that it pays to change them value by value.
    bool takesJson = false;
};

inline void PrintTo(const FuzzTarget& target, std::ostream* out)
{
    *out << target.name;
}

} // namespace zepta
