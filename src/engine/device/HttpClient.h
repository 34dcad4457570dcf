#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace Kelvo {

struct HttpReply
{
    bool IsServerError() const { return status >= 500; }

    long status = 0;
    /// A very long one is cut short, and the rest of it is never fetched.
    std::string body;
};

/// Makes one HTTP or HTTPS request at a time, on the calling thread, and keeps connections open in between.
/// Certificates are checked. A request that fails, times out or is stopped through its token gives no reply.
class HttpClient
{
public:
    /// `requestTimeout` covers the whole of a request, from the name look-up to the last byte.
    explicit HttpClient(std::chrono::milliseconds requestTimeout);
    ~HttpClient();

    std::optional<HttpReply> Get(const std::string& url, std::stop_token stop);
    std::optional<HttpReply> Post(const std::string& url, std::string_view body, std::string_view mediaType,
                                  std::stop_token stop);

private:
    class Request;
    class Connections;

    std::chrono::milliseconds timeout;
    std::unique_ptr<Connections> connections;
};

} // namespace Kelvo
