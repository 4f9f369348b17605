// ScoreService.cpp: the child process, the refused port and the silent socket.
#include "tests/support/ScoreService.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/LogFile.h"
#include "tests/support/TestSupport.h"

namespace {

// Runs the score service as a child process, and offers loopback sockets that refuse, stay silent
// or answer once, so that upload code meets each case on a real port. The socket classes share one
// helper that binds the port; they differ in whether they then listen and accept. The remaining
// helpers clear the proxy environment, write the settings and read the logged failure back.
const char* const kProxyVariables[8] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                        "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};

// Binding to port 0 lets the kernel choose a free port, which getsockname then reads back. On
// failure it returns -1 and leaves port untouched, so a caller's initial 0 stays.
int BoundLoopbackSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

// Each early return leaves port at 0, so Running() reports false.
ScoreService::ScoreService(const std::string& folder, const std::string& keyFile) {
    const std::string script = SourceDir() + "/tools/score_server.py";
    const std::string db = folder + "scores.sqlite3";
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    // Built before the fork: the child only duplicates a descriptor and executes.
    std::vector<const char*> args = {"/usr/bin/python3", script.c_str(), "--host", "127.0.0.1",
                                     "--port", "0", "--db", db.c_str(), "--quiet"};
    if (!keyFile.empty()) {
        args.push_back("--key-file");
        args.push_back(keyFile.c_str());
    }
    // execv finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::execv(args[0], const_cast<char* const*>(args.data()));
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return;
    }
    // The service prints "listening on 127.0.0.1:<port>" once it is bound.
    std::string line;
    pollfd waiting{out[0], POLLIN, 0};
    // The line may arrive in pieces, so they are joined until a newline comes. The parent's write
    // end is closed by now, so a child that dies early ends the loop through a read of 0 instead
    // of the 20-second wait.
    while (line.find('\n') == std::string::npos && ::poll(&waiting, 1, 20000) > 0) {
        char buffer[128];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<size_t>(n));
    }
    ::close(out[0]);
    const size_t colon = line.rfind(':');
    if (line.rfind("listening on ", 0) == 0 && colon != std::string::npos)
        port = std::atoi(line.c_str() + colon + 1);
}

ScoreService::~ScoreService() {
    // pid is -1 when no child was started, and kill with -1 would signal every process it may
    // reach.
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
}

std::string ScoreService::Address() const { return "127.0.0.1:" + std::to_string(port); }

BoundLoopbackPort::BoundLoopbackPort() { fd = BoundLoopbackSocket(port); }

BoundLoopbackPort::~BoundLoopbackPort() {
    if (fd >= 0) ::close(fd);
}

SilentServer::SilentServer() {
    if (fd >= 0 && ::listen(fd, 4) != 0) {
        ::close(fd);
        fd = -1;
        port = 0;
    }
}

bool SilentServer::HasPendingConnection() const {
    // A listening socket polls readable while a connection waits in its queue; the timeout of 0
    // makes this a look, not a wait.
    pollfd waiting{fd, POLLIN, 0};
    return fd >= 0 && ::poll(&waiting, 1, 0) > 0;
}

OneShotServer::OneShotServer(std::string answer) : reply(std::move(answer)) {
    fd = BoundLoopbackSocket(port);
    // Listening starts before the thread does, so a client can connect as soon as the constructor
    // returns.
    if (fd < 0 || ::listen(fd, 1) != 0) return;
    worker = std::thread([this] {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 20000) <= 0) return;
        const int peer = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) return;
        std::string head;
        pollfd reading{peer, POLLIN, 0};
        // A blank line ends the head; the last read may also bring in the first bytes of a body.
        while (head.find("\r\n\r\n") == std::string::npos && ::poll(&reading, 1, 20000) > 0) {
            char buffer[1024];
            const ssize_t n = ::read(peer, buffer, sizeof buffer);
            if (n <= 0) break;
            head.append(buffer, static_cast<size_t>(n));
        }
        request = head;
        // send may take only part of the reply, so the rest is sent again from there. MSG_NOSIGNAL
        // turns a client that hung up into an error instead of a SIGPIPE that would end the test
        // program.
        for (size_t sent = 0; sent < reply.size();) {
            const ssize_t n = ::send(peer, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        ::close(peer);
    });
}

OneShotServer::~OneShotServer() {
    // The worker uses fd, so it must finish before the socket is closed.
    if (worker.joinable()) worker.join();
    if (fd >= 0) ::close(fd);
}

// The join makes the worker's write to request visible here without a lock; later calls find
// nothing to join and return the same text.
const std::string& OneShotServer::Request() {
    if (worker.joinable()) worker.join();
    return request;
}

NoProxyScope::NoProxyScope() {
    for (int i = 0; i < 8; ++i) {
        const char* value = std::getenv(kProxyVariables[i]);
        // Tells a variable set to an empty text from one that was not set, so only the former is
        // put back.
        had[i] = value != nullptr;
        if (value) saved[i] = value;
        ::unsetenv(kProxyVariables[i]);
    }
}

NoProxyScope::~NoProxyScope() {
    for (int i = 0; i < 8; ++i)
        if (had[i]) ::setenv(kProxyVariables[i], saved[i].c_str(), 1);
}

std::string LoggedUploadFailure(const std::string& programFolder) {
    LogFile::DestroyInstance();
    std::ifstream in(programFolder + "brcLog.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string mark = "failed: ";
    const size_t at = log.rfind(mark);
    if (at == std::string::npos) return "";
    const size_t end = log.find('\n', at);
    // From "failed: timed out" and a newline this returns "timed out"; without a newline it takes
    // the rest of the log.
    return log.substr(at + mark.size(), end == std::string::npos ? std::string::npos : end - at - mark.size());
}

void WriteScoreSettings(const std::string& programFolder, const std::string& lines) {
    std::ofstream out(programFolder + "brc.ini");
    out << "[brc]\n" << lines;
}
