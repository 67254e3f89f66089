#pragma once
// Starts the loopback test server (tools/testserver, the ZANDORU_TESTSERVER program) on a free
// port for one test and stops it when the object goes. The server prints "port N" first and then
// per request a "request METHOD PATH" line and a "record {JSON}" line (method, path, headers,
// body); requests() and records() read what has arrived (after stop(), everything). Its standard input is a pipe held here, so the server also ends when the test
// process does. Waits are bounded: no port within 10 s fails the start.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

class TestServerProcess {
public:
    explicit TestServerProcess(std::vector<std::string> args = {}) {
        int out[2], in[2];
        if (::pipe(out) != 0 || ::pipe(in) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        std::vector<std::string> all = {ZANDORU_TESTSERVER, "--watch-stdin"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, ZANDORU_TESTSERVER, &actions, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start the test server");
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(in[0]);
        m_out = out[0];
        m_in = in[1];
        ::fcntl(m_out, F_SETFL, O_NONBLOCK);
        std::string first;
        if (!readLine(first, 10'000) || first.rfind("port ", 0) != 0) {
            stop();
            throw std::runtime_error("the test server reported no port");
        }
        m_port = std::stoi(first.substr(5));
    }
    ~TestServerProcess() {
        stop();
        if (m_out >= 0) ::close(m_out);
    }
    TestServerProcess(const TestServerProcess&) = delete;
    TestServerProcess& operator=(const TestServerProcess&) = delete;

    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] std::string base() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    // Ends the server (its output stays readable).
    void stop() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
        if (m_in >= 0) {
            ::close(m_in);
            m_in = -1;
        }
    }

    // The "request METHOD PATH" lines that have arrived so far.
    std::vector<std::string> requests() {
        drain();
        return m_requests;
    }
    // The JSON texts of the "record" lines that have arrived so far.
    std::vector<std::string> records() {
        drain();
        return m_records;
    }

private:
    void drain() {
        std::string line;
        while (readLine(line, 0)) {
            if (line.rfind("request ", 0) == 0) m_requests.push_back(line.substr(8));
            if (line.rfind("record ", 0) == 0) m_records.push_back(line.substr(7));
        }
    }

    bool readLine(std::string& line, int timeoutMs) {
        for (;;) {
            if (const auto nl = m_buffer.find('\n'); nl != std::string::npos) {
                line = m_buffer.substr(0, nl);
                m_buffer.erase(0, nl + 1);
                return true;
            }
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0) return false;
            char buf[4096];
            const ssize_t n = ::read(m_out, buf, sizeof buf);
            if (n <= 0) return false;
            m_buffer.append(buf, static_cast<std::size_t>(n));
        }
    }

    pid_t m_pid = -1;
    int m_out = -1, m_in = -1;
    int m_port = 0;
    std::string m_buffer;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_records;
};

// A loopback port on which nothing listens (bound, then released).
inline int freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    const int port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

}  // namespace test_support
