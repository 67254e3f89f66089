#pragma once
// The engine's HTTP client: requests (method, headers, body; the answer's status and body) and
// downloads into a file with progress. The implementation is libcurl's multi interface
// (engine/backend/curl/), driven from the game thread only:
//
// - poll() runs in the runtime's service-poll phase, once per frame after input: it moves the
//   transfers on and calls the listeners of whatever has happened since the last poll. Listeners
//   are never called from inside request()/download()/cancel() and never from another thread
//   (there is none).
// - waitForOutcomes() blocks until every transfer in flight has its outcome (an answer, an error
//   or its time-out, in real time). A headless runtime calls it before every frame, so an answer
//   reaches the game at the same frame on every machine.
//
// Transport rules: https with certificate and host verification; plain http only to a loopback
// host (Url.hpp); no redirects are followed (a 3xx is an answer like any other). A refused
// address makes no connection and ends with TransportError::Refused at the next poll.
//
// Time limits (HttpTimeouts, defaults below): connecting; the whole request; a download is
// aborted when it moves fewer than lowSpeedBytes per second for lowSpeedSeconds, and in any case
// once it has taken downloadTotalMs (an archive may be large, so its limit is longer, but a
// server that trickles a few bytes a second cannot hold a transfer, and a headless run's wait,
// without end). A time-out, a refused connection or a TLS failure is a transport error the
// listener sees; so is an answer cut off before its header block ended. A transfer never hangs.
//
// Log: one line per transfer when it ends — "http METHOD host path status bytes" or
// "http METHOD host path error KIND" — never headers, bodies, tokens or query strings.
//
// Lifetime: every call returns a CallToken. The listener is called only while the token lives;
// destroying it cancels the transfer (a download's partial file is removed). Tokens and their
// listeners are safe after the client is gone.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CallToken.hpp"

namespace engine::net {

enum class Method { Get, Post };
[[nodiscard]] const char* methodName(Method m);

struct HttpTimeouts {
    long connectMs = 10'000;
    long totalMs = 30'000;        // requests
    long lowSpeedBytes = 1;       // downloads: abort below this many bytes per second ...
    long lowSpeedSeconds = 30;    // ... for this long
    long downloadTotalMs = 300'000;  // downloads: the whole transfer
};

struct HttpSettings {
    HttpTimeouts timeouts;
    std::size_t maxResponseBytes = 8u * 1024 * 1024;    // a request's body in memory
    std::size_t maxDownloadBytes = 256u * 1024 * 1024;  // a download's file
    // Certificate authorities (a PEM file); empty: the system's store.
    std::string caFile;
};

struct Header {
    std::string name;
    std::string value;
};

struct Request {
    Method method = Method::Get;
    std::string url;
    std::vector<Header> headers;
    std::string body;
};

enum class TransportError {
    None,
    Refused,        // the address was refused before connecting (transport rule, bad address)
    Connect,        // no connection (nobody listening, no route, name not resolved)
    Timeout,        // a time limit ran out (connect, whole request, download too slow)
    Tls,            // the TLS handshake or the certificate check failed
    Transfer,       // the connection broke or the answer was malformed
    TooLarge,       // the answer was longer than the settings allow
    File,           // a download's file could not be written or put in place
};
[[nodiscard]] const char* transportErrorName(TransportError e);

struct Response {
    bool isError = false;       // a transport error: no status, no body
    TransportError error = TransportError::None;
    int status = 0;
    std::string body;
    // A 3xx answer's Location, made absolute against the request's address (empty otherwise).
    // The client never follows it; a caller that wants to asks its own rules first.
    std::string redirectUrl;
};

enum class DownloadPhase { Began, Progress, Ended };

// Download events, in order: Began once the answer's header has arrived (bytesEstimated is its
// Content-Length, or 0 when the answer gives none); Progress at most once per poll while bytes
// arrive; Ended when the body is complete. A transport error ends the download at any phase with
// isError set (a download may end with an error before Began). The file is put in place (the
// temporary "<file>.part" renamed over it) only for a 2xx status; for any other status the body
// is dropped and Ended carries the status with isError false.
struct DownloadEvent {
    DownloadPhase phase = DownloadPhase::Began;
    bool isError = false;
    TransportError error = TransportError::None;
    int status = 0;
    long long bytesEstimated = 0;
    long long bytesTransferred = 0;
    std::filesystem::path file;
};

// The temporary file a download into `file` writes while it runs ("<file>.part"). A process killed
// during a download leaves it behind; its owner removes it at the next start.
[[nodiscard]] inline std::filesystem::path partFileFor(const std::filesystem::path& file) {
    std::filesystem::path part = file;
    part += ".part";
    return part;
}

class HttpClient {
public:
    using ResponseListener = std::function<void(const Response&)>;
    using DownloadListener = std::function<void(const DownloadEvent&)>;

    virtual ~HttpClient() = default;

    [[nodiscard]] virtual CallToken request(Request request, ResponseListener listener) = 0;
    [[nodiscard]] virtual CallToken download(Request request, std::filesystem::path file, DownloadListener listener) = 0;

    // The service-poll phase: advances the transfers and calls the listeners due.
    virtual void poll() = 0;
    // Blocks until every transfer in flight has its outcome (see the file comment).
    virtual void waitForOutcomes() = 0;
    // Transfers started and not yet delivered to the end.
    [[nodiscard]] virtual std::size_t inFlight() const = 0;
};

}  // namespace engine::net
