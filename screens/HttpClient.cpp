// HttpClient.cpp: the address split and the session over kit::HttpSession.
#include "screens/HttpClient.h"

#include <cstring>

#include "platform/HttpSession.h"

namespace {

// Keeps one session that OpenSession must create first; SendGet then splits the address and starts
// the transfer, and ReadChunk waits for its end and hands out the body. The proxy name and
// credentials live outside the session, so they survive CloseHandles. A stored proxy reaches a
// session when it opens or as soon as it is set, while credentials are passed on just before each
// start.
constexpr int kDefaultPort = 80;

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() { CloseHandles(); }

bool HttpClient::OpenSession(const char* agent) {
    if (session) CloseHandles();
    lastError.clear();
    session = std::make_unique<kit::HttpSession>(agent ? agent : "");
    if (!proxy.empty()) session->SetProxy(proxy);
    return session != nullptr;
}

bool HttpClient::SendGet(const char* url, const char* query) {
    if (!session) return false;
    std::string address;
    std::string path;
    SplitUrl(url, address, path);
    // A null url or one that begins with '/' ends here, with lastError left as it was.
    if (address.empty()) return false;
    std::string host;
    int port = kDefaultPort;
    if (!SplitHostPort(address, host, port)) {
        lastError = "bad address";
        return false;
    }
    if (query && *query) path += std::string("?") + query;
    session->SetCredentials(user, password);
    if (!session->StartGet(host, port, path)) {
        lastError = "request not started";
        return false;
    }
    return true;
}

bool HttpClient::IsReplyReady() const { return session && session->IsFinished(); }

bool HttpClient::IsRequestRunning() const { return session && session->IsStarted() && !session->IsFinished(); }

int HttpClient::ReadChunk(char* buffer, int size) {
    if (!session || !buffer || size <= 0) return 0;
    // Blocks the caller until the transfer ends; a frame loop polls IsReplyReady first to avoid
    // the stall.
    session->Wait();
    if (!session->Succeeded()) {
        lastError = session->ErrorText();
        return 0;
    }
    return static_cast<int>(session->Read(buffer, static_cast<size_t>(size)));
}

void HttpClient::Abort() {
    if (session) session->Abort();
}

void HttpClient::CloseHandles() { session.reset(); }

void HttpClient::SplitUrl(const char* url, std::string& host, std::string& path) {
    host.clear();
    path.clear();
    if (!url) return;
    if (std::strncmp(url, "http://", 7) == 0) url += 7;
    const char* p = url;
    while (*p && *p != '/' && !IsLineBreak(*p)) ++p;
    if (p == url) return;
    host.assign(url, p);
    path = "/";
    // The path already holds its leading slash, so the one in the url is skipped; a bare "host"
    // still gets "/".
    if (*p == '/') ++p;
    const char* end = p;
    while (*end && !IsLineBreak(*end)) ++end;
    path.append(p, end);
}

bool HttpClient::SplitHostPort(const std::string& address, std::string& host, int& port) {
    const size_t colon = address.find(':');
    host = address.substr(0, colon);
    port = kDefaultPort;
    if (host.empty()) return false;
    // Nothing that could change what the address means: no user part, no path, no blanks.
    for (char c : host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-';
        if (!plain) return false;
    }
    if (colon == std::string::npos) return true;
    // A second colon lands in these digits and is refused by the loop below.
    const std::string digits = address.substr(colon + 1);
    // Five digits keep value at 99999 or less, so it can't overflow before the range check.
    if (digits.empty() || digits.size() > 5) return false;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535) return false;
    port = value;
    return true;
}

void HttpClient::SetProxy(const char* name) {
    proxy = name ? name : "";
    if (session) session->SetProxy(proxy);
}

void HttpClient::SetCredentials(const char* userName, const char* secret) {
    user = userName ? userName : "";
    password = secret ? secret : "";
}
