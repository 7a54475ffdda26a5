#include "Support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Ember {

namespace {

// A fresh key and a certificate for 127.0.0.1 that it signs itself, valid for a day.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    if (!key || !certificate)
        throw std::runtime_error("no key for the loopback server");
    // X.509 counts versions from zero, so 2 stands for version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-issued. The name
    // belongs to the certificate and is not freed here.
    X509_set_issuer_name(certificate.get(), name);
    // The signature covers the fields set above, so any further change to them has to come before
    // this call.
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("the loopback server could not sign its certificate");
    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (!server->is_valid())
        throw std::runtime_error("the loopback server could not start TLS");
    return server;
}

} // namespace

struct LoopbackServer::Implementation {
    explicit Implementation(const ServerOptions& options)
        : Server(options.SelfSignedTls ? SelfSignedServer() : std::make_unique<httplib::Server>()),
          Scheme(options.SelfSignedTls ? "https" : "http") {}

    std::unique_ptr<httplib::Server> Server;
    std::string Scheme;
    int Port = 0;
    std::thread Listener;

    // Guards IsStopping, Rules and Seen. Port needs no lock, as it is set before the listener
    // thread starts.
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
            // The loop goes on after a match, so a later rule replaces an earlier one: with "/"
            // added first and "/a" second, "/a/b" gets the second, but in the reverse order it
            // gets "/".
            for (const auto& [prefix, rule] : Rules)
                if (request.Path.starts_with(prefix))
                    handler = rule;
        }
        // Called on a copy and without the lock, so a slow handler holds up no other request, and
        // a handler may itself call Handle() or Requests().
        return handler(request);
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const ServerReply reply =
            ReplyTo({request.method, request.path, request.body, request.get_header_value("Content-Type")});
        response.status = reply.Status;
        if (reply.Fault == ServerFault::Hang) {
            std::unique_lock lock(Mutex);
            // The wait gives up the mutex, and the condition lets a request that arrives after the
            // stop began pass straight through.
            Stopped.wait(lock, [this] { return IsStopping; });
        } else if (reply.Fault == ServerFault::CutShort) {
            // The provider runs after Answer() has returned, so it holds its own copy of the
            // reply. For a body of 10 bytes it announces 10, sends 5 and returns false, which ends
            // the transfer.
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

LoopbackServer::LoopbackServer(ServerOptions options) : _implementation(std::make_unique<Implementation>(options)) {
    Implementation& self = *_implementation;
    // A hanging request holds its thread until the server stops, and so would an idle connection.
    self.Server->new_task_queue = [] { return new httplib::ThreadPool(32); };
    self.Server->set_keep_alive_max_count(1);
    self.Server->set_tcp_nodelay(true);
    const auto answer = [&self](const httplib::Request& request, httplib::Response& response) {
        self.Answer(request, response);
    };
    self.Server->Get(".*", answer);
    self.Server->Post(".*", answer);
    // Binding here, before the thread starts, makes the port known to Url() and lets a failure
    // throw from the constructor.
    self.Port = self.Server->bind_to_any_port("127.0.0.1");
    if (self.Port < 0)
        throw std::runtime_error("no free loopback port");
    self.Listener = std::thread([&self] { self.Server->listen_after_bind(); });
    while (!self.Server->is_running()) // a stop before this point would be lost
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so that a request between its check of the flag and its wait cannot
        // miss the notification.
        const std::scoped_lock lock(_implementation->Mutex);
        _implementation->IsStopping = true;
    }
    _implementation->Stopped.notify_all();
    _implementation->Server->stop();
    _implementation->Listener.join();
}

std::string LoopbackServer::Url() const {
    return _implementation->Scheme + "://127.0.0.1:" + std::to_string(_implementation->Port);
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
