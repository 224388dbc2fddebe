/*
 * Checks, over a socket pair with a slow reader, that a connection's time limit for a reply starts
 * with the reply itself and not with an earlier interim answer.
 */
#include "Connection.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace zepta {
namespace {

using namespace std::chrono_literals;
using site::Connection;

TEST(SiteConnection, CountsTheReplysTimeFromTheReplyRatherThanFromAnInterimOne)
{
    int ends[2] = {};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    const int client = ends[1];
    // The work before the reply takes longer than the reply's grace, and the client reads it a while after.
    const std::jthread reader([client] {
        std::this_thread::sleep_for(1800ms);
        char buffer[4096];
        while (read(client, buffer, sizeof buffer) > 0) {
        }
        close(client);
    });
    {
        Connection connection(ends[0], Connection::Clock::now());
        connection.headersRead(0);
        const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
        ASSERT_EQ(connection.write(interim.data(), interim.size()), std::ssize(interim));
        std::this_thread::sleep_for(1500ms);

        // Far more than the socket buffers hold, so the write has to wait for the client, which
        // starts to read about 300 ms from now. Counted from the interim answer, some 1800 ms
        // would have passed by then.
        const std::string reply = "HTTP/1.1 200 OK\r\n\r\n" + std::string(4 << 20, 'r');
        size_t sent = 0;
        for (ssize_t done = 0; sent < reply.size(); sent += done) {
            done = connection.write(reply.data() + sent, reply.size() - sent);
            if (done <= 0)
                break;
        }
        // The inner block ends the connection before the reader is joined, since the reader leaves
        // its loop only when the stream ends.
        EXPECT_EQ(sent, reply.size());
    }
}

} // namespace
} // namespace zepta
