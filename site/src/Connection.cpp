#include "Connection.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace zepta::site {
namespace {

using namespace std::chrono_literals;

// A client on this computer or the proxy in front sends its request line and headers at once. Any client may take
// this long from the moment its connection was accepted, and then is dropped; what it sent while it waited for a thread
// is still read.
constexpr auto HEADERS_TIME = 1s;
constexpr uint64_t MAX_HEADER_BYTES = 64 << 10;
// The body and the reply may each take this long, plus a second for every megabyte.
constexpr auto TRANSFER_GRACE = 1s;
constexpr double BYTES_PER_SECOND = 1 << 20;
constexpr auto DISCARD_TIME = 1s;

/// The address and port of one end of `socket`, as `ask` (getpeername or getsockname) tells them.
void describeEnd(int (*ask)(int, sockaddr*, socklen_t*), int socket, std::string& ip, int& port)
{
    sockaddr_storage end{};
    socklen_t length = sizeof end;
    ask(socket, reinterpret_cast<sockaddr*>(&end), &length);
    const bool isV6 = end.ss_family == AF_INET6;
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(end);
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(end);
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(end.ss_family, isV6 ? static_cast<const void*>(&v6.sin6_addr) : &v4.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(isV6 ? v6.sin6_port : v4.sin_port);
}

} // namespace

Connection::Connection(int socket, Clock::time_point accepted) : _socket(socket), _phaseStart(accepted) {}

Connection::~Connection()
{
    discardUnread();
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
}

void Connection::headersRead(uint64_t declaredBody)
{
    _headerBytes = _received - (_end - _start);
    _declaredBody = declaredBody;
    enter(Phase::body);
}

void Connection::enter(Phase phase)
{
    if (_phase == phase)
        return;
    _phase = phase;
    _phaseStart = Clock::now();
    _phaseBytes = 0;
}

Connection::Clock::time_point Connection::deadline() const
{
    if (_phase == Phase::headers)
        return _phaseStart + HEADERS_TIME;
    if (_phase == Phase::discard)
        return _phaseStart + DISCARD_TIME;
    const std::chrono::duration<double> allowance(_phaseBytes / BYTES_PER_SECOND);
    return _phaseStart + TRANSFER_GRACE + std::chrono::duration_cast<Clock::duration>(allowance);
}

bool Connection::await(short events) const
{
    pollfd ready{.fd = _socket, .events = events, .revents = 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline() - Clock::now());
        const int result = poll(&ready, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (result == 0)
            _ranOutOfTime = true;
        if (result >= 0 || errno != EINTR)
            return result > 0;
    }
}

ssize_t Connection::transfer(const std::function<ssize_t()>& call, short events) const
{
    for (;;) {
        if (!await(events))
            return -1;
        const ssize_t done = call();
        if (done >= 0 || errno != EAGAIN)
            return done;
    }
}

bool Connection::clientHasGone() const
{
    // One request a connection, so after it nothing more comes but the end.
    char byte = 0;
    const ssize_t peeked = recv(_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

bool Connection::is_readable() const
{
    return _start < _end || await(POLLIN);
}

bool Connection::is_writable() const
{
    return await(POLLOUT);
}

ssize_t Connection::read(char* data, size_t size)
{
    if (_start == _end) {
        // The request ends here for the library, which then refuses it as too long, rather than drop the connection.
        if (_phase == Phase::headers && _received > MAX_HEADER_BYTES) {
            _headersTooLong = true;
            return 0;
        }
        const ssize_t got = transfer([this] { return recv(_socket, _buffer, sizeof _buffer, MSG_DONTWAIT); }, POLLIN);
        if (got <= 0)
            return got;
        _received += got;
        _phaseBytes += got;
        _start = 0;
        _end = got;
    }
    const size_t taken = std::min(size, _end - _start);
    std::memcpy(data, _buffer + _start, taken);
    _start += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t Connection::write(const char* data, size_t size)
{
    // An interim reply, such as 100 Continue, goes before the body is read, and is no part of the reply.
    if (_phase == Phase::reply || !std::string_view(data, size).starts_with("HTTP/1.1 1"))
        enter(Phase::reply);
    const ssize_t sent = transfer([&] { return send(_socket, data, size, MSG_NOSIGNAL | MSG_DONTWAIT); }, POLLOUT);
    if (sent > 0)
        _phaseBytes += sent;
    return sent;
}

void Connection::discardUnread()
{
    const auto isUnread = [this] { return _headersTooLong || _received - _headerBytes < _declaredBody; };
    if (!isUnread())
        return;
    shutdown(_socket, SHUT_WR);
    enter(Phase::discard);
    while (isUnread()) {
        const ssize_t got = transfer([this] { return recv(_socket, _buffer, sizeof _buffer, MSG_DONTWAIT); }, POLLIN);
        if (got <= 0)
            return;
        _received += got;
    }
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const
{
    describeEnd(getpeername, _socket, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const
{
    describeEnd(getsockname, _socket, ip, port);
}

} // namespace zepta::site
