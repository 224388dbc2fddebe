/// A connection to a port on this computer that sends whatever bytes it is given, as a broken or hostile client does.
#pragma once

#include <QByteArray>

#include <chrono>

namespace zepta {

class RawClient {
public:
    /// Connects to 127.0.0.1:`port` from `source`, an address of 127.0.0.0/8. isOpen() tells whether it could.
    explicit RawClient(int port, const char* source = "127.0.0.1");
    ~RawClient();
    RawClient(RawClient&& other) noexcept;
    RawClient& operator=(RawClient&&) = delete;

    bool isOpen() const { return _socket >= 0; }
    /// Whether the other end has neither answered nor closed the connection so far.
    bool isWaiting() const;
    /// Answers whether all of `bytes` went out.
    bool send(const QByteArray& bytes) const;
    /// What arrives until the other end closes the connection, or `patience` has passed.
    QByteArray receiveAll(std::chrono::milliseconds patience) const;

private:
    int _socket = -1;
};

} // namespace zepta
