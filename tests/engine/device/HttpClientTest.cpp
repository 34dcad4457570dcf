#include "engine/device/HttpClient.h"

#include "support/ChildProcess.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <ctime>
#include <thread>

namespace Kelvo {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t LongestBody = 1 << 16;

/// Answers "/N" with N bytes, and "/endless" with bytes that never end.
class SendingServer
{
public:
    SendingServer()
    {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            if (request.path != "/endless")
                return response.set_content(std::string(std::stoul(request.path.substr(1)), 'x'), "text/plain");
            response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                // It ends only when the client hangs up, or when the test is over.
                const std::string block(LongestBody, 'x');
                return !stopping && sink.write(block.data(), block.size());
            });
        };
        server.Get(R"(/\w+)", answer);
        server.Post(R"(/\w+)", answer);
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::jthread([this] { server.listen_after_bind(); });
        Testing::Eventually([&] { return server.is_running(); });
    }

    ~SendingServer()
    {
        stopping = true;
        server.stop();
    }

    std::string Address(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", port, path); }

private:
    httplib::Server server;
    std::atomic<bool> stopping = false;
    int port = 0;
    std::jthread listener;
};

/// The request runs on the calling thread, so this is what it costs the game, without the server's part.
std::chrono::nanoseconds ThreadProcessorTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

struct Cost
{
    std::chrono::steady_clock::duration wall;
    std::chrono::nanoseconds processor;
};

template <class Request>
std::pair<std::optional<HttpReply>, Cost> Measured(Request request)
{
    const auto start = std::chrono::steady_clock::now();
    const auto startProcessor = ThreadProcessorTime();
    std::optional<HttpReply> reply = request();
    return {std::move(reply), {std::chrono::steady_clock::now() - start, ThreadProcessorTime() - startProcessor}};
}

TEST(HttpClient, LongReplyIsCutShortAtTheLimitAndStillArrives)
{
    const SendingServer server;
    HttpClient client(20s);
    const std::pair<std::string, std::size_t> cases[] = {
        {"1", 1}, {"65536", LongestBody}, {"65537", LongestBody}, {"1048576", LongestBody}, {"endless", LongestBody}};
    for (const auto& [path, kept] : cases)
    {
        const auto [got, getCost] = Measured([&] { return client.Get(server.Address(path), {}); });
        const auto [posted, postCost] =
            Measured([&] { return client.Post(server.Address(path), "{}", "text/plain", {}); });
        for (const auto& [reply, cost] : {std::pair(got, getCost), std::pair(posted, postCost)})
        {
            ASSERT_TRUE(reply) << path;
            EXPECT_EQ(reply->status, 200) << path;
            EXPECT_EQ(reply->body, std::string(kept, 'x')) << path;
            // Reading an endless reply until the time-out cost seconds of processor time, on every try.
            EXPECT_LT(cost.wall, 2s) << path;
            EXPECT_LT(cost.processor, 300ms) << path;
        }
    }
}

} // namespace
} // namespace Kelvo
