// HttpSession.cpp: the libcurl transfer on its worker thread (multi interface, so that an
// abort wakes the wait at once instead of at the next progress tick).
#include "platform/HttpSession.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace kit {

namespace {

// Runs a GET on a worker thread while the caller polls or waits. StartGet clears the old result
// and hands the worker its own copy of the settings; Run drives the curl multi handle until the
// transfer ends and stores body, error and outcome before it sets finished_. That flag hands the
// results over: Succeeded, Read and ErrorText look at them only once it is set. Abort works
// through abort_ plus a wake-up of the waiting multi handle, which multiMutex_ guards. The
// time-outs are shared by the sessions of the process and have their own mutex.
std::mutex g_timeoutsMutex;
HttpTimeouts g_timeouts;

// curl_global_init is not thread-safe on every build; do it once, first.
void GlobalInit() {
    // The initialiser of a function-local static runs once, and a second thread that constructs a
    // session meanwhile waits for it to end.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

}  // namespace

HttpTimeouts GetHttpTimeouts() {
    // Returning a copy under the lock keeps connectMs and totalMs from the same SetHttpTimeouts
    // call.
    std::lock_guard<std::mutex> lock(g_timeoutsMutex);
    return g_timeouts;
}

void SetHttpTimeouts(const HttpTimeouts& timeouts) {
    std::lock_guard<std::mutex> lock(g_timeoutsMutex);
    g_timeouts = timeouts;
}

HttpSession::HttpSession(const std::string& userAgent) : userAgent_(userAgent) { GlobalInit(); }

HttpSession::~HttpSession() {
    // The worker uses this object's members, and destroying a joinable std::thread ends the
    // program, so the join must come before the members go.
    Abort();
    if (worker_.joinable()) worker_.join();
}

void HttpSession::SetProxy(const std::string& proxy) { proxy_ = proxy; }

void HttpSession::SetCredentials(const std::string& user, const std::string& password) {
    user_ = user;
    password_ = password;
}

bool HttpSession::StartGet(const std::string& host, int port, const std::string& pathAndQuery) {
    if (started_ && !finished_) return false;  // one transfer at a time
    if (host.empty() || port < 1 || port > 65535 || pathAndQuery.empty() || pathAndQuery[0] != '/')
        return false;
    // A finished worker stays joinable until it is joined, and assigning over a joinable
    // std::thread calls std::terminate.
    if (worker_.joinable()) worker_.join();
    started_ = true;
    finished_ = false;
    abort_ = false;
    succeeded_ = false;
    tooLong_ = false;
    body_.clear();
    error_.clear();
    readPos_ = 0;
    Request request{"http://" + host + ":" + std::to_string(port) + pathAndQuery,
                    userAgent_, proxy_, user_, password_, GetHttpTimeouts()};
    worker_ = std::thread(&HttpSession::Run, this, std::move(request));
    return true;
}

bool HttpSession::IsFinished() const { return started_ && finished_; }

void HttpSession::Wait() {
    if (worker_.joinable()) worker_.join();
}

void HttpSession::Abort() {
    if (!started_ || finished_) return;
    // Set before the wake-up: a worker that has not published multi_ yet sees the flag at the top
    // of its loop, and one inside curl_multi_poll returns early and then sees it.
    abort_ = true;
    std::lock_guard<std::mutex> lock(multiMutex_);
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

bool HttpSession::Succeeded() const { return IsFinished() && succeeded_; }

size_t HttpSession::Read(char* buffer, size_t size) {
    if (!Succeeded() || !buffer) return 0;
    // A 10000-byte body read with a 4096-byte buffer gives 4096, 4096, 1808 and then 0.
    const size_t n = std::min(size, body_.size() - readPos_);
    std::memcpy(buffer, body_.data() + readPos_, n);
    readPos_ += n;
    return n;
}

std::string HttpSession::ErrorText() const { return IsFinished() ? error_ : std::string(); }

size_t HttpSession::OnBody(char* data, size_t size, size_t count, void* self) {
    HttpSession* session = static_cast<HttpSession*>(self);
    const size_t n = size * count;
    if (session->abort_) return 0;
    // With 60000 bytes held, a chunk of 5536 just fits the 65536 and one of 5537 fails.
    if (session->body_.size() + n > kMaxBody) {
        session->tooLong_ = true;
        return 0;  // ends the transfer with a write error
    }
    session->body_.append(data, n);
    return n;
}

void HttpSession::Run(Request request) {
    CURL* easy = curl_easy_init();
    CURLM* multi = easy ? curl_multi_init() : nullptr;
    bool ok = false;
    if (easy && multi) {
        char errorBuffer[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, request.userAgent.c_str());
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.timeouts.connectMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeouts.totalMs);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpSession::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        if (!request.proxy.empty()) curl_easy_setopt(easy, CURLOPT_PROXY, request.proxy.c_str());
        if (!request.user.empty()) curl_easy_setopt(easy, CURLOPT_USERNAME, request.user.c_str());
        if (!request.password.empty()) curl_easy_setopt(easy, CURLOPT_PASSWORD, request.password.c_str());
        curl_multi_add_handle(multi, easy);
        {
            std::lock_guard<std::mutex> lock(multiMutex_);
            multi_ = multi;
        }
        int running = 1;
        CURLcode result = CURLE_OK;
        bool aborted = false;
        while (running) {
            if (abort_) {
                aborted = true;
                break;
            }
            if (curl_multi_perform(multi, &running) != CURLM_OK) break;
            if (!running) break;
            // Sleeps until a socket is ready, curl_multi_wakeup is called or a second has passed,
            // whichever comes first.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE) result = message->data.result;
        // An abort that arrives just as the transfer completes still counts as aborted, even if
        // the whole body is in.
        if (aborted || abort_) {
            error_ = "aborted";
        } else if (running) {
            error_ = "transfer loop failed";
        } else if (result != CURLE_OK) {
            error_ = tooLong_ ? "reply longer than 64 KiB" : (errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
        } else {
            ok = true;
        }
        {
            // Withdrawn under the lock before the clean-up below, so that Abort cannot wake a
            // handle that is gone.
            std::lock_guard<std::mutex> lock(multiMutex_);
            multi_ = nullptr;
        }
        curl_multi_remove_handle(multi, easy);
    } else {
        error_ = "libcurl could not start";
    }
    if (multi) curl_multi_cleanup(multi);
    if (easy) curl_easy_cleanup(easy);
    if (!ok) body_.clear();
    succeeded_ = ok;
    finished_ = true;
}

}  // namespace kit
