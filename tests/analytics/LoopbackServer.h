#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTP server on 127.0.0.1 that keeps what it is asked.
class LoopbackServer
{
public:
    struct Request
    {
        std::string path;
        std::string mediaType;
        std::string body;
    };

    struct Script
    {
        int getStatus = 200;
        std::string getBody = "0";
        /// One for each POST in turn; the last holds from then on.
        std::vector<int> postStatuses{200};
        /// Such requests get no answer until `Release`.
        bool holdGets = false;
        bool holdPosts = false;
    };

    explicit LoopbackServer(Script script);
    LoopbackServer();
    ~LoopbackServer();

    std::string Address() const;
    std::vector<Request> Gets() const;
    std::vector<Request> Posts() const;

    void Release();

private:
    struct State;

    std::unique_ptr<State> state;
};

} // namespace Testing
