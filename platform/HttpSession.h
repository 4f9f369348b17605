// HttpSession.h: one plain HTTP/1.0 GET at a time over libcurl, run on a worker thread so
// that the frame loop keeps going; bounded by a connect and a total time-out, and abortable
// at once from the thread that started it.
#pragma once
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace kit {

// The time-outs every new transfer gets (milliseconds); a test shortens them.
struct HttpTimeouts {
    long connectMs = 5000;
    long totalMs = 15000;
};
HttpTimeouts GetHttpTimeouts();
void SetHttpTimeouts(const HttpTimeouts& timeouts);

class HttpSession {
public:
    // The most body a transfer keeps; a longer reply fails.
    static constexpr size_t kMaxBody = 64 * 1024;

    explicit HttpSession(const std::string& userAgent);
    // Aborts a running transfer and waits for its thread.
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // Empty: none (the environment's proxy variables still apply, as system settings do).
    void SetProxy(const std::string& proxy);
    void SetCredentials(const std::string& user, const std::string& password);

    // Starts GET http://host:port/path on the worker thread. False when a transfer is
    // already under way or the request cannot be set up; nothing is sent then.
    bool StartGet(const std::string& host, int port, const std::string& pathAndQuery);
    // True once a transfer has been started.
    bool IsStarted() const { return started_; }
    // True once the started transfer has ended (well or not); false when none was started.
    bool IsFinished() const;
    // Blocks until the started transfer has ended.
    void Wait();
    // Ends a running transfer at once; it then counts as failed.
    void Abort();
    // After the end: whether a whole reply came back (any HTTP status), and its body.
    bool Succeeded() const;
    // Copies up to size bytes of the body, going on where the last call stopped; 0 at the
    // end, before the transfer has ended, or after a failure.
    size_t Read(char* buffer, size_t size);
    // libcurl's error text of a failed transfer ("" otherwise).
    std::string ErrorText() const;

private:
    // What one transfer is set up with, copied for the worker when it starts.
    struct Request {
        std::string url;
        std::string userAgent;
        std::string proxy;
        std::string user;
        std::string password;
        HttpTimeouts timeouts;
    };
    void Run(Request request);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);

    std::string userAgent_;
    std::string proxy_;
    std::string user_;
    std::string password_;

    std::thread worker_;
    void* multi_ = nullptr;  // CURLM*, lives while the worker runs
    std::mutex multiMutex_;  // guards multi_ against a wake-up from Abort
    std::atomic<bool> started_{false};
    std::atomic<bool> finished_{false};
    std::atomic<bool> abort_{false};
    bool succeeded_ = false;  // written by the worker before finished_ is set
    bool tooLong_ = false;
    std::string body_;
    std::string error_;
    size_t readPos_ = 0;
};

}  // namespace kit
