/// One thing to report to analytics.
#pragma once

#include <QString>

#include <cstdint>

namespace zepta {

// Stays an aggregate, since the factories below use designated initialisers. These must follow the
// order of the fields, so reordering the fields breaks the factories.
struct GoogleAnalyticsTrackerObject {
    enum class Type : std::uint8_t { none, view, event, exception, social };

    static GoogleAnalyticsTrackerObject forView(const QString& view) { return {.type = Type::view, .view = view}; }

    static GoogleAnalyticsTrackerObject forClick(const QString& event, const QString& label = {})
    {
        // The action is fixed: `forClick("menu")` gives event "menu", object "click" and an empty
        // label.
        return {.type = Type::event, .event = event, .object = "click", .label = label};
    }

    static GoogleAnalyticsTrackerObject forException(const QString& message)
    {
        return {.type = Type::exception, .message = message};
    }

    static GoogleAnalyticsTrackerObject forSocial(const QString& network, const QString& interaction,
                                                  const QString& url)
    {
        return {.type = Type::social, .network = network, .interaction = interaction, .url = url};
    }

    // Tells which of the texts below are filled; the factories leave the others empty. A
    // default-constructed record stays `none`.
    Type type = Type::none;
    QString view;
    QString event;  ///< The category of an event.
    QString object; ///< Its action.
    QString label;
    QString message;
    QString network;
    QString interaction;
    QString url;
};

} // namespace zepta
