#include "engine/device/HttpClient.h"

#include "base/Errors.h"

#include <curl/curl.h>

namespace Kelvo {
namespace {

constexpr std::size_t LongestBody = 1 << 16;
constexpr long MostRedirects = 5;
constexpr int LongestPollMilliseconds = 1000;

template <class T>
T* Created(T* handle)
{
    if (!handle)
        throw Zorva::IoError("The HTTP library cannot start");
    return handle;
}

/// Left to itself the library guesses a scheme and a host, and might send to somebody who was never meant.
bool IsWebAddress(std::string_view url)
{
    for (const std::string_view scheme : {"http://", "https://"})
        if (url.starts_with(scheme))
            return !url.substr(scheme.size()).starts_with('/');
    return false;
}

struct Body
{
    std::string text;
    bool cutShort = false;
};

/// Stops the transfer at the limit: a server that never stops sending would otherwise keep a core busy until the
/// time-out, on every try.
std::size_t Receive(char* bytes, std::size_t /*always one*/, std::size_t count, void* target)
{
    Body& body = *static_cast<Body*>(target);
    const std::size_t room = LongestBody - body.text.size();
    body.text.append(bytes, std::min(count, room));
    body.cutShort = count > room;
    // Any other count than the one given aborts.
    return body.cutShort ? 0 : count;
}

} // namespace

class HttpClient::Request
{
public:
    Request(const std::string& url, std::chrono::milliseconds limit)
    {
        // Without an address the request fails.
        Set(CURLOPT_URL, IsWebAddress(url) ? url.c_str() : nullptr);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        // A redirect never gives up encryption, and never drops what was posted.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
        // To the library 0 means for ever.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(limit.count(), 1));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up a request waits for its name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &body);
    }

    /// `body` must outlive the request.
    void SetBody(std::string_view body, std::string_view mediaType)
    {
        const std::string header = "Content-Type: " + std::string(mediaType);
        headers.reset(Created(curl_slist_append(nullptr, header.c_str())));
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
    }

    CURL* Handle() const { return handle.get(); }

    /// A reply that was cut short at the limit has arrived, status and all.
    bool Arrived(CURLcode result) const { return result == CURLE_OK || (result == CURLE_WRITE_ERROR && body.cutShort); }

    HttpReply TakeReply()
    {
        HttpReply reply{.body = std::move(body.text)};
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &reply.status);
        return reply;
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    Body body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{Created(curl_easy_init()), curl_easy_cleanup};
};

class HttpClient::Connections
{
public:
    std::optional<HttpReply> Run(Request& request, std::stop_token stop)
    {
        const std::stop_callback interrupt(stop, [this] { curl_multi_wakeup(pool.get()); });
        curl_multi_add_handle(pool.get(), request.Handle());
        const std::optional<CURLcode> result = Transfer(stop);
        curl_multi_remove_handle(pool.get(), request.Handle());
        return result && request.Arrived(*result) ? std::optional(request.TakeReply()) : std::nullopt;
    }

private:
    /// Nothing if the request was stopped or the library failed.
    std::optional<CURLcode> Transfer(const std::stop_token& stop)
    {
        int count = 0;
        while (!stop.stop_requested() && curl_multi_perform(pool.get(), &count) == CURLM_OK)
        {
            if (const CURLMsg* outcome = curl_multi_info_read(pool.get(), &count))
                return outcome->data.result;
            if (curl_multi_poll(pool.get(), nullptr, 0, LongestPollMilliseconds, nullptr) != CURLM_OK)
                break;
        }
        return std::nullopt;
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> pool{Created(curl_multi_init()), curl_multi_cleanup};
};

HttpClient::HttpClient(std::chrono::milliseconds requestTimeout) : timeout(requestTimeout)
{
    // Once, and never undone: an abandoned name look-up may outlive every client.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    connections = std::make_unique<Connections>();
}

HttpClient::~HttpClient() = default;

std::optional<HttpReply> HttpClient::Get(const std::string& url, std::stop_token stop)
{
    Request request(url, timeout);
    return connections->Run(request, stop);
}

std::optional<HttpReply> HttpClient::Post(const std::string& url, std::string_view body, std::string_view mediaType,
                                          std::stop_token stop)
{
    Request request(url, timeout);
    request.SetBody(body, mediaType);
    return connections->Run(request, stop);
}

} // namespace Kelvo
