/// HTTP on Qt Network, with limits so that no request waits for ever or fills the memory.
#pragma once

#include "platform/device/Http.h"

#include <QNetworkAccessManager>

#include <chrono>

namespace zepta {

struct HttpLimits {
    std::chrono::milliseconds stall = std::chrono::seconds(30); ///< The longest time without a byte in or out.
    /// The longest that a reply of data, such as JSON or a count, may take in all.
    std::chrono::milliseconds replyDeadline = std::chrono::seconds(30);
    /// A picture or an upload has this long, and longer by the time that its bytes so far take at `fileRate`.
    std::chrono::milliseconds fileDeadline = std::chrono::seconds(30);
    qint64 fileRate = 16'000; ///< In bytes a second.
    /// A reply that says that it is larger is refused before its body is read.
    qint64 replyBytes = qint64{64} << 20;
    /// What Qt reads ahead of the app; the socket holds back the rest.
    qint64 readAhead = qint64{256} << 10;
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
