#pragma once
// A TCP relay between a test's PostgreSQL connection and the test server
// that can lose a commit's answer: armed, it cuts the connection it relays
// when the client sends COMMIT, either after the server answered (the server
// committed, the client never hears it: a network or a server gone between
// the two) or before the server got it (the server rolls back). Every other
// byte goes through as it came. The relay runs on a thread of its own, since
// the client waits for its answers blocking.

#include "platform/data/connectionsettings.h"

#include <QtCore/QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace datatest {

class CuttingProxy
{
public:
    enum class Cut { None, AfterAnswer, BeforeServer };

    // Relays to the server of `server` (its host an IPv4 address or localhost).
    explicit CuttingProxy(const data::ConnectionSettings &server) : m_upstreamPort(server.port)
    {
        m_upstreamHost = server.host == QLatin1String("localhost") ? QByteArray("127.0.0.1") : server.host.toLatin1();
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        at.sin_port = 0;
        socklen_t size = sizeof at;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0
            || ::listen(m_listener, 8) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&at), &size) != 0)
            return;
        m_port = ntohs(at.sin_port);
        if (::pipe(m_wake) != 0)
            return;
        m_thread = std::thread([this] { relay(); });
    }
    ~CuttingProxy()
    {
        if (m_thread.joinable()) {
            m_stop = true;
            (void)!::write(m_wake[1], "x", 1);
            m_thread.join();
        }
        for (int fd : {m_listener, m_wake[0], m_wake[1]})
            if (fd >= 0)
                ::close(fd);
    }
    CuttingProxy(const CuttingProxy &) = delete;
    CuttingProxy &operator=(const CuttingProxy &) = delete;

    // 0 when the relay could not listen.
    int port() const { return m_port; }
    // The next COMMIT a client sends is cut so.
    void cutNextCommit(Cut cut) { m_armed = cut; }
    // How many commits were cut.
    int cuts() const { return m_cuts; }
    // While on, a new connection is closed at once, as a server gone away
    // would leave it (those the relay carries go on).
    void refuseNewConnections(bool on) { m_refusing = on; }

private:
    struct Link
    {
        int client = -1, server = -1;
        bool started = false;      // past the untyped start-up messages
        QByteArray fromClient;     // a message of the client not whole yet
        bool awaitingAnswer = false;
        QByteArray answer;         // the server's answer held back from the client
    };

    static bool sendAll(int fd, const char *data, size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= size_t(n);
        }
        return true;
    }

    static quint32 lengthAt(const QByteArray &bytes, qsizetype at)
    {
        quint32 n = 0;
        std::memcpy(&n, bytes.constData() + at, 4);
        return ntohl(n);
    }

    int connectUpstream() const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(quint16(m_upstreamPort));
        if (fd < 0 || ::inet_pton(AF_INET, m_upstreamHost.constData(), &to.sin_addr) != 1
            || ::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0) {
            if (fd >= 0)
                ::close(fd);
            return -1;
        }
        return fd;
    }

    static void drop(Link &l)
    {
        for (int *fd : {&l.client, &l.server})
            if (*fd >= 0) {
                ::shutdown(*fd, SHUT_RDWR);
                ::close(*fd);
                *fd = -1;
            }
    }

    // The client's whole messages go on; false when the link is to be cut.
    bool fromClient(Link &l)
    {
        for (;;) {
            const QByteArray &b = l.fromClient;
            const qsizetype head = l.started ? 5 : 4;
            if (b.size() < head)
                return true;
            const qsizetype size = qsizetype(lengthAt(b, head - 4)) + head - 4;
            if (b.size() < size)
                return true;
            const QByteArray message = b.left(size);
            l.fromClient.remove(0, size);
            if (!l.started) {
                // An SSL or GSS request comes before the start-up message proper.
                const quint32 code = size >= 8 ? lengthAt(message, 4) : 0;
                l.started = code != 80877103u && code != 80877104u;
            } else if (message.at(0) == 'Q' && message.mid(5).startsWith("COMMIT")) {
                const Cut cut = m_armed.exchange(Cut::None);
                if (cut == Cut::BeforeServer) {
                    ++m_cuts;
                    return false;
                }
                l.awaitingAnswer = cut == Cut::AfterAnswer;
            }
            if (!sendAll(l.server, message.constData(), size_t(message.size())))
                return false;
        }
    }

    // The server's bytes go on, but for the answer to a COMMIT being cut;
    // false when the link is to be cut.
    bool fromServer(Link &l, const char *data, size_t size)
    {
        if (!l.awaitingAnswer)
            return sendAll(l.client, data, size);
        l.answer.append(data, qsizetype(size));
        if (!l.answer.contains(QByteArray("COMMIT", 7)))
            return true;
        ++m_cuts;
        return false;
    }

    void relay()
    {
        std::vector<Link> links;
        char buffer[65536];
        while (!m_stop) {
            std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (const Link &l : links) {
                fds.push_back({l.client, POLLIN, 0});
                fds.push_back({l.server, POLLIN, 0});
            }
            if (::poll(fds.data(), nfds_t(fds.size()), -1) < 0)
                continue;
            if (fds[0].revents)
                break;
            if (fds[1].revents & POLLIN) {
                const int client = ::accept(m_listener, nullptr, nullptr);
                const int server = client >= 0 && !m_refusing ? connectUpstream() : -1;
                if (server >= 0) {
                    Link l;
                    l.client = client;
                    l.server = server;
                    links.push_back(std::move(l));
                }
                else if (client >= 0)
                    ::close(client);
            }
            for (size_t i = 0; i < links.size() && 2 + 2 * i + 1 < fds.size(); ++i) {
                Link &l = links[i];
                bool keep = true;
                if (fds[2 + 2 * i].revents) {
                    const ssize_t n = ::recv(l.client, buffer, sizeof buffer, 0);
                    if (n <= 0) {
                        keep = false;
                    } else {
                        l.fromClient.append(buffer, n);
                        keep = fromClient(l);
                    }
                }
                if (keep && fds[2 + 2 * i + 1].revents) {
                    const ssize_t n = ::recv(l.server, buffer, sizeof buffer, 0);
                    keep = n > 0 && fromServer(l, buffer, size_t(n));
                }
                if (!keep)
                    drop(l);
            }
            std::erase_if(links, [](const Link &l) { return l.client < 0; });
        }
        for (Link &l : links)
            drop(l);
    }

    QByteArray m_upstreamHost;
    int m_upstreamPort = 0;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<Cut> m_armed{Cut::None};
    std::atomic<int> m_cuts{0};
    std::atomic<bool> m_refusing{false};
    std::thread m_thread;
};

} // namespace datatest
