#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ember {

struct ServedRequest {
    std::string Method;
    std::string Path;
    std::string Body;
    std::string ContentType;
};

enum class ServerFault {
    None,
    Hang,    // takes the request and never answers
    CutShort // announces the whole body, sends half and hangs up
};

struct ServerReply {
    int Status = 200;
    std::string Body{};
    std::string ContentType = "text/plain";
    ServerFault Fault = ServerFault::None;
};

struct ServerOptions {
    /// Speaks HTTPS with a certificate of its own making, which nobody vouches for.
    bool SelfSignedTls = false;
};

/// A real HTTP server on a free loopback port. Answers 404 until told otherwise, and remembers every request.
class LoopbackServer {
public:
    using Handler = std::function<ServerReply(const ServedRequest&)>;

    explicit LoopbackServer(ServerOptions options = {});
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>", or "https://..." with TLS, as a host setting wants it.
    std::string Url() const;
    /// An address at which nobody listens.
    static std::string DeadUrl();

    /// Answers every path that starts with `prefix`. The newest matching rule wins.
    void Serve(std::string prefix, ServerReply reply);
    /// The handler runs on a server thread.
    void Handle(std::string prefix, Handler handler);

    /// The requests so far whose path starts with `prefix`, oldest first.
    std::vector<ServedRequest> Requests(const std::string& prefix = "/") const;
    void ForgetRequests();

private:
    struct Implementation;
    std::unique_ptr<Implementation> _implementation;
};

} // namespace Ember
