// HttpClient.h: the game's thin HTTP layer for the score upload: one GET of an "http://"
// address with a query, its body read back in chunks. The transfer itself runs on the
// platform's worker thread, so a caller may go on with its frames until the reply is there.
#pragma once
#include <memory>
#include <string>

namespace kit {
class HttpSession;
}

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a fresh session (closing any open one) with that user agent; true when it exists.
    bool OpenSession(const char* agent);
    // Starts GET of url (host or host:port, default port 80) with "?" and the query when
    // the query is not empty. False when no session is open, the address has no valid host
    // or port, or a transfer is already running; true once the request is under way.
    bool SendGet(const char* url, const char* query);
    // True when the started request has ended (a reply, a failure or an abort).
    bool IsReplyReady() const;
    // True from a started request until it ends.
    bool IsRequestRunning() const;
    // Waits for the request to end, then copies up to size bytes of the body onward from
    // the last read: the count copied, 0 at the end, after a failure or without a request.
    int ReadChunk(char* buffer, int size);
    // Ends a running request at once (it counts as failed).
    void Abort();
    // Closes the session; a running request is aborted first.
    void CloseHandles();

    // Drops a leading "http://"; host = the text up to the first '/' or line break, path
    // = "/" and the rest up to a line break; with no host both are empty.
    static void SplitUrl(const char* url, std::string& host, std::string& path);
    // Splits "host" or "host:port"; false for an empty host, a host of anything but ASCII
    // letters, digits, '.' and '-', or a port outside 1..65535.
    static bool SplitHostPort(const std::string& address, std::string& host, int& port);

    // Empty or null clears it.
    void SetProxy(const char* name);
    void SetCredentials(const char* user, const char* password);

    // Why the last request failed ("" when it did not); kept for the log.
    const std::string& LastError() const { return lastError; }

private:
    std::string proxy;     // empty: none
    std::string user;      // empty: none
    std::string password;  // empty: none; never logged
    std::unique_ptr<kit::HttpSession> session;
    std::string lastError;
};
