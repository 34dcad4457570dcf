/*
 * Answers HTTP on a free local port from a fixed script and keeps each GET and POST for a test to
 * read. The handlers run on the server's threads, so they share the lists with the readers under
 * one mutex. A request is recorded before it may be held, so a test can see it arrive while its
 * client still waits.
 */
#include "analytics/LoopbackServer.h"

#include "support/ChildProcess.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace Testing {

struct LoopbackServer::State
{
    /// Returns how many of its kind came before it.
    std::size_t Take(const httplib::Request& request, std::vector<Request>& kind, bool hold)
    {
        std::unique_lock lock(mutex);
        // Counted under the same lock as the push, so requests that arrive together still get
        // different numbers.
        const std::size_t earlier = kind.size();
        kind.push_back({request.path, request.get_header_value("Content-Type"), request.body});
        releasing.wait(lock, [&] { return released || !hold; });
        return earlier;
    }

    std::mutex mutex;
    std::condition_variable releasing;
    bool released = false;
    std::vector<Request> gets;
    std::vector<Request> posts;

    httplib::Server server;
    int port = 0;
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : LoopbackServer(Script()) {}

LoopbackServer::LoopbackServer(Script script) : state(std::make_unique<State>())
{
    httplib::Server& server = state->server;
    server.Get(".*", [script, &state = *state](const httplib::Request& request, httplib::Response& response) {
        state.Take(request, state.gets, script.holdGets);
        response.status = script.getStatus;
        response.set_content(script.getBody, "text/plain");
    });
    server.Post(".*", [script, &state = *state](const httplib::Request& request, httplib::Response& response) {
        const std::size_t earlier = state.Take(request, state.posts, script.holdPosts);
        // With {500, 200} the first POST gets 500 and later ones get 200, since the index stops at
        // the last entry.
        response.status = script.postStatuses[std::min(earlier, script.postStatuses.size() - 1)];
    });

    // An idle connection would hold up the server's stop for seconds.
    server.set_keep_alive_max_count(1);
    // Bound before the thread starts, so the port is known once the constructor returns.
    state->port = server.bind_to_any_port("127.0.0.1");
    state->listener = std::jthread([&server] { server.listen_after_bind(); });
    Eventually([&] { return server.is_running(); });
}

LoopbackServer::~LoopbackServer()
{
    // Held handlers must be let go first, or the join would wait for them without end.
    Release();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::Address() const
{
    return "http://127.0.0.1:" + std::to_string(state->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::Gets() const
{
    const std::lock_guard lock(state->mutex);
    return state->gets;
}

std::vector<LoopbackServer::Request> LoopbackServer::Posts() const
{
    const std::lock_guard lock(state->mutex);
    return state->posts;
}

void LoopbackServer::Release()
{
    const std::lock_guard lock(state->mutex);
    state->released = true;
    state->releasing.notify_all();
}

} // namespace Testing
