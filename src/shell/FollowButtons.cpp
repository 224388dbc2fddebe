/*
 * Lines up a square icon button for each given network and ties the network's name to the
 * callback.
 */
#include "shell/FollowButtons.h"

#include "display/ShareIconButton.h"
#include "vo/ApplicationVO.h"

#include <map>

namespace zepta {

const QString& FollowButtons::pageOn(const QString& network)
{
    static const std::map<QString, QString> pages{
        {"facebook", Config::ZEPTA_URL_FACEBOOK},   {"tumblr", Config::ZEPTA_URL_TUMBLR},
        {"pinterest", Config::ZEPTA_URL_PINTEREST}, {"twitter", Config::ZEPTA_URL_TWITTER},
        {"instagram", Config::ZEPTA_URL_INSTAGRAM},
    };
    // A name that is not in the table makes at throw std::out_of_range.
    return pages.at(network);
}

FollowButtons::FollowButtons(const QStringList& networks, double gap, const ApplicationVO& appVO, const Follow& follow)
{
    const double side = appVO.stageWidth / 8;
    double x = 0;
    for (const QString& network : networks) {
        const auto button = add<ShareIconButton>(network);
        button->setSize(side, side);
        button->setX(x);
        // The binding copies the callback and the name, so the constructor's arguments need not
        // outlive it.
        wireButton(*button, std::bind_front(follow, network));
        x += side + gap;
    }
}

} // namespace zepta
