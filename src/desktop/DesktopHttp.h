/// HTTP on Qt Network, with limits so that no request waits for ever or fills the memory.
#pragma once

#include "platform/device/Http.h"

#include <QNetworkAccessManager>

#include <chrono>

namespace zepta {

struct HttpLimits {
    std::chrono::milliseconds stall = std::chrono::seconds(30); ///< The longest time without a byte in or out.
    qint64 replyBytes = qint64{64} << 20;
};

class DesktopHttp : public Http {
public:
    explicit DesktopHttp(HttpLimits limits = {}) : _limits(limits) {}

    Handle send(HttpRequest request, OnReply onReply, OnProgress onProgress) override;

private:
    HttpLimits _limits;
    QNetworkAccessManager _manager;
};

} // namespace zepta
