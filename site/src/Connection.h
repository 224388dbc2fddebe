/// One client's connection, read and written within deadlines, so that a slow client cannot keep a thread for long.
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>

namespace zepta::site {

class Connection : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    /// Takes over the socket, and closes it. The time for the headers counts from when it was `accepted`.
    Connection(int socket, Clock::time_point accepted);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// The request's line and headers are in. From now on each way keeps up a minimum rate, counted afresh when
    /// the reply begins, since the work between the two may take long.
    void headersRead(uint64_t declaredBody);
    /// Whether a read or write gave up because the client was too slow for its deadline.
    bool ranOutOfTime() const { return _ranOutOfTime; }
    /// Once the request is read: whether the client has closed the connection, or it broke, so that no reply would
    /// reach it.
    bool clientHasGone() const;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return _socket; }

private:
    enum class Phase { headers, body, reply, discard };

    void enter(Phase phase);
    Clock::time_point deadline() const;
    /// Waits until the socket is ready for `events` or the deadline passes.
    bool await(short events) const;
    /// Calls `call` on the socket once it is ready for `events`, unless the deadline passes first.
    ssize_t transfer(const std::function<ssize_t()>& call, short events) const;
    /// Lets the client read the reply to a request that was refused before it was read whole, rather than lose it to
    /// a reset.
    void discardUnread();

    int _socket;
    Phase _phase = Phase::headers;
    Clock::time_point _phaseStart;
    uint64_t _phaseBytes = 0;
    uint64_t _received = 0;
    uint64_t _headerBytes = 0;
    uint64_t _declaredBody = 0;
    bool _headersTooLong = false;
    char _buffer[4096];
    size_t _start = 0;
    size_t _end = 0;
    mutable bool _ranOutOfTime = false;
};

} // namespace zepta::site
