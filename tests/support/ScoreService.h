// ScoreService.h: test helpers for the score upload: our score service run as a child
// process on loopback, and two stand-ins for a server that is not there (a refused port)
// or never answers (a socket that accepts nothing).
#pragma once
#include <sys/types.h>

#include <string>
#include <thread>

// tools/score_server.py on 127.0.0.1 on a free port, with its database in a folder.
class ScoreService {
public:
    // keyFile: a file holding the service's ScoreKey ("" for the default).
    ScoreService(const std::string& folder, const std::string& keyFile = "");
    ~ScoreService();
    ScoreService(const ScoreService&) = delete;
    ScoreService& operator=(const ScoreService&) = delete;

    bool Running() const { return port > 0; }
    // "127.0.0.1:port", the ScoreServer setting that reaches it.
    std::string Address() const;
    int port = 0;  // 0 when the service did not start

private:
    pid_t pid = -1;
};

// A socket bound to a free loopback port, held for the object's lifetime.
class BoundLoopbackPort {
public:
    BoundLoopbackPort();
    ~BoundLoopbackPort();
    BoundLoopbackPort(const BoundLoopbackPort&) = delete;
    BoundLoopbackPort& operator=(const BoundLoopbackPort&) = delete;
    int port = 0;  // 0 when no port could be bound

protected:
    int fd = -1;
};

// A loopback port that refuses connections for the object's lifetime: it is bound but
// never listens, so no other listener (a parallel test's among them) can take it.
class RefusedPort : public BoundLoopbackPort {};

// A listening loopback socket that never accepts or answers: the kernel completes the
// connection, then nothing comes.
class SilentServer : public BoundLoopbackPort {
public:
    SilentServer();
    // Whether a connection is waiting to be accepted (a request was started).
    bool HasPendingConnection() const;
};

// A loopback server for one request: it keeps the request's head and answers with the
// bytes given, then closes.
class OneShotServer {
public:
    explicit OneShotServer(std::string reply);
    ~OneShotServer();
    OneShotServer(const OneShotServer&) = delete;
    OneShotServer& operator=(const OneShotServer&) = delete;
    // Waits for the exchange to end; the request line and headers as they came.
    const std::string& Request();
    int port = 0;

private:
    int fd = -1;
    std::string reply;
    std::string request;
    std::thread worker;
};

// Clears the proxy variables of the environment for its lifetime, so loopback requests
// never go through a proxy of the machine.
class NoProxyScope {
public:
    NoProxyScope();
    ~NoProxyScope();

private:
    std::string saved[8];
    bool had[8] = {};
};

// Why the last score upload failed, as the program folder's log has it ("" when none
// failed). It ends the log to read it, so a test calls it once, at its end.
std::string LoggedUploadFailure(const std::string& programFolder);

// Writes brc.ini in the program folder with these [brc] lines.
void WriteScoreSettings(const std::string& programFolder, const std::string& lines);
