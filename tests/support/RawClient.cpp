#include "support/RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace zepta {

RawClient::RawClient(int port, const char* source)
{
    sockaddr_in from{.sin_family = AF_INET};
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0)
        return;
    if (inet_pton(AF_INET, source, &from.sin_addr) != 1 ||
        bind(_socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(_socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        close(_socket);
        _socket = -1;
    }
}

RawClient::~RawClient()
{
    if (_socket >= 0)
        close(_socket);
}

RawClient::RawClient(RawClient&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}

bool RawClient::send(const QByteArray& bytes) const
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t done = ::send(_socket, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (done <= 0)
            return false;
        sent += done;
    }
    return true;
}

bool RawClient::isWaiting() const
{
    pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
    return isOpen() && poll(&ready, 1, 0) == 0;
}

QByteArray RawClient::receiveAll(std::chrono::milliseconds patience) const
{
    const auto end = std::chrono::steady_clock::now() + patience;
    QByteArray received;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return received;
        char buffer[4096];
        const ssize_t got = recv(_socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            return received;
        received.append(buffer, got);
    }
}

} // namespace zepta
