#include "Support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Ember {

struct LoopbackServer::Implementation {
    httplib::Server Server;
    int Port = 0;
    std::thread Listener;

    std::mutex Mutex;
    std::condition_variable Stopped;
    bool IsStopping = false;
    std::vector<std::pair<std::string, Handler>> Rules;
    std::vector<ServedRequest> Seen;

    ServerReply ReplyTo(const ServedRequest& request) {
        Handler handler = [](const ServedRequest&) { return ServerReply{.Status = 404, .Body = "not found"}; };
        {
            const std::scoped_lock lock(Mutex);
            Seen.push_back(request);
            for (const auto& [prefix, rule] : Rules)
                if (request.Path.starts_with(prefix))
                    handler = rule;
        }
        return handler(request);
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const ServerReply reply =
            ReplyTo({request.method, request.path, request.body, request.get_header_value("Content-Type")});
        response.status = reply.Status;
        if (reply.Fault == ServerFault::Hang) {
            std::unique_lock lock(Mutex);
            Stopped.wait(lock, [this] { return IsStopping; });
        } else if (reply.Fault == ServerFault::CutShort) {
            response.set_content_provider(reply.Body.size(), reply.ContentType,
                                          [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(reply.Body.data(), reply.Body.size() / 2);
                                              return false;
                                          });
        } else {
            response.set_content(reply.Body, reply.ContentType);
        }
    }
};

LoopbackServer::LoopbackServer() : _implementation(std::make_unique<Implementation>()) {
    Implementation& self = *_implementation;
    // A hanging request holds its thread until the server stops, and so would an idle connection.
    self.Server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    self.Server.set_keep_alive_max_count(1);
    self.Server.set_tcp_nodelay(true);
    const auto answer = [&self](const httplib::Request& request, httplib::Response& response) {
        self.Answer(request, response);
    };
    self.Server.Get(".*", answer);
    self.Server.Post(".*", answer);
    self.Port = self.Server.bind_to_any_port("127.0.0.1");
    if (self.Port < 0)
        throw std::runtime_error("no free loopback port");
    self.Listener = std::thread([&self] { self.Server.listen_after_bind(); });
    while (!self.Server.is_running()) // a stop before this point would be lost
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(_implementation->Mutex);
        _implementation->IsStopping = true;
    }
    _implementation->Stopped.notify_all();
    _implementation->Server.stop();
    _implementation->Listener.join();
}

std::string LoopbackServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(_implementation->Port);
}

std::string LoopbackServer::DeadUrl() {
    return "http://127.0.0.1:1";
}

void LoopbackServer::Serve(std::string prefix, ServerReply reply) {
    Handle(std::move(prefix), [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void LoopbackServer::Handle(std::string prefix, Handler handler) {
    const std::scoped_lock lock(_implementation->Mutex);
    _implementation->Rules.emplace_back(std::move(prefix), std::move(handler));
}

std::vector<ServedRequest> LoopbackServer::Requests(const std::string& prefix) const {
    const std::scoped_lock lock(_implementation->Mutex);
    std::vector<ServedRequest> matching;
    for (const ServedRequest& request : _implementation->Seen)
        if (request.Path.starts_with(prefix))
            matching.push_back(request);
    return matching;
}

void LoopbackServer::ForgetRequests() {
    const std::scoped_lock lock(_implementation->Mutex);
    _implementation->Seen.clear();
}

} // namespace Ember
