/*
 * Runs GET and POST calls and file downloads side by side on one curl multi handle, without a
 * thread of its own. Starting a call sets up a Transfer and stores it in Core's table; perform()
 * moves bytes and settles results, and deliver() turns the stored facts into listener calls and
 * erases what has ended. Even a call that fails at once goes through the table, so its caller
 * hears of it at a later poll, not inside the starting call. The client shares ownership of Core
 * and hands it to each token, which cancels or queries by key.
 */
#include "engine/backend/curl/CurlHttpClient.hpp"

// The HTTP client on libcurl's multi interface (see engine/net/Http.hpp for the contract).
//
// Everything runs on the calling (game) thread: curl_multi_perform is called from poll() and
// waitForOutcomes(); curl's write and header callbacks only store bytes and facts in the
// transfer, and the listeners are called from poll() alone, from the facts stored. Each poll
// delivers, per transfer: Began (a download whose header has arrived), one Progress with the
// bytes so far, then the end. Transfers live in a generational slot table; a token's key is the
// slot id, so a cancelled or finished transfer's key is stale and does nothing.
#include <curl/curl.h>

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SlotTable.hpp"
#include "engine/io/Files.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"

namespace engine::net {

const char* methodName(Method m) { return m == Method::Post ? "POST" : "GET"; }

const char* transportErrorName(TransportError e) {
    switch (e) {
        case TransportError::None: return "none";
        case TransportError::Refused: return "refused";
        case TransportError::Connect: return "connect";
        case TransportError::Timeout: return "timeout";
        case TransportError::Tls: return "tls";
        case TransportError::Transfer: return "transfer";
        case TransportError::TooLarge: return "too-large";
        case TransportError::File: return "file";
    }
    return "?";
}

namespace {

struct TransferTag;
using TransferId = Id<TransferTag>;

// The slot index takes the high 32 bits and the generation the low 32: index 2 with generation 5
// becomes 0x0000000200000005, and idOf() splits it back into the same pair.
std::uint64_t keyOf(TransferId id) { return (static_cast<std::uint64_t>(id.index) << 32) | id.generation; }
TransferId idOf(std::uint64_t key) {
    return TransferId{static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key & 0xffffffffu)};
}

// curl's global setup has to come before its other calls and runs once per process, however many
// Cores are made.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One call from start to delivery. It can't be copied: curl keeps raw pointers to it for the
// callbacks, and it owns the header list. The table holds it through a unique_ptr, so its address
// stays the same when the table moves its entries.
struct Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
    }

    // What was asked.
    Method method = Method::Get;
    std::string logHost = "?";
    std::string logPath = "?";
    bool isDownload = false;
    std::string body;  // a POST body must outlive the transfer
    HttpClient::ResponseListener onResponse;
    HttpClient::DownloadListener onDownload;
    std::filesystem::path file, part;
    std::size_t cap = 0;

    // libcurl's side.
    CURL* easy = nullptr;
    // curl only borrows this list, so it is freed with the Transfer, after finish() or
    // dropTransfer() has cleaned up the easy handle.
    curl_slist* headers = nullptr;
    // The download's "<file>.part", created new; removed unless it is put in place.
    std::optional<io::NewFile> out;

    // Facts stored by the callbacks and at the end.
    std::string received;
    std::string redirect;  // where a 3xx answer points (absolute), as curl resolved it
    long long bytes = 0;
    long long estimated = 0;
    int status = 0;
    bool headerDone = false;
    bool overCap = false;
    bool writeFailed = false;
    bool finished = false;
    TransportError error = TransportError::None;

    // What poll() has delivered.
    bool beganDelivered = false;
    // Byte count named in the last Progress event; a poll in which no bytes arrived compares equal
    // and sends no other.
    long long bytesDelivered = -1;
};

// Reduces curl's result codes to the kinds of error a listener can tell apart; codes not listed
// count as Transfer.
TransportError errorFor(CURLcode code, const Transfer& t) {
    switch (code) {
        case CURLE_OK: return TransportError::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return TransportError::Refused;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT: return TransportError::Connect;
        case CURLE_OPERATION_TIMEDOUT: return TransportError::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS: return TransportError::Tls;
        case CURLE_FILESIZE_EXCEEDED: return TransportError::TooLarge;
        // curl gives this one code whenever onBody() takes less than it was offered, so the flags
        // set there tell a body over the cap from a failed disk write.
        case CURLE_WRITE_ERROR:
            if (t.overCap) return TransportError::TooLarge;
            if (t.writeFailed) return TransportError::File;
            return TransportError::Transfer;
        default: return TransportError::Transfer;
    }
}

// curl calls this once per header line. Ordinary lines are passed over, and returning the full
// size tells curl to go on; another value would abort the transfer.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // The blank line ends a header block; a 1xx block is followed by the real one.
    if (n <= 2 && (n == 0 || data[0] == '\r' || data[0] == '\n')) {
        long code = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
        if (code >= 200) {
            t->status = static_cast<int>(code);
            curl_off_t length = -1;
            curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            // curl reports -1 when the answer names no length; 0 then stands for an unknown size
            // in the download events.
            t->estimated = length > 0 ? static_cast<long long>(length) : 0;
            t->headerDone = true;
        }
    }
    return n;
}

// Stores one chunk of the body, in the part file for a download and in memory otherwise. The cap
// is tested before storing: with a cap of 1000 and 900 bytes held, a chunk of 200 is refused
// whole, while one of 100 still fits.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (static_cast<std::size_t>(t->bytes) + n > t->cap) {
        t->overCap = true;
        return 0;  // aborts the transfer (CURLE_WRITE_ERROR)
    }
    if (t->isDownload) {
        if (!t->out || !t->out->write(std::string_view(data, n))) {
            t->writeFailed = true;
            return 0;
        }
    } else {
        t->received.append(data, n);
    }
    // Counted only after the chunk is stored, so the total leaves out refused or unwritten data.
    t->bytes += static_cast<long long>(n);
    return n;
}

// Owns the multi handle and the transfers, and serves as the CallSource through which tokens reach
// their calls. A transfer leaves the table when its end is delivered or when it is cancelled,
// whichever comes first.
class Core final : public CallSource {
public:
    explicit Core(HttpSettings settings) : m_settings(std::move(settings)) {
        globalInit();
        m_multi = curl_multi_init();
    }
    ~Core() override {
        // Easy handles must leave the multi handle before that is cleaned up. Listeners of calls
        // still open are not called.
        m_transfers.forEach([&](TransferId, std::unique_ptr<Transfer>& t) { dropTransfer(*t); });
        if (m_multi) curl_multi_cleanup(m_multi);
    }
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // Returns a key in every case. A refused address, an unwritable part file or a failed setup
    // marks the transfer finished with an error, and the next deliver() reports it like any other
    // end.
    std::uint64_t start(Request request, std::filesystem::path file, HttpClient::ResponseListener onResponse,
                        HttpClient::DownloadListener onDownload) {
        auto t = std::make_unique<Transfer>();
        t->method = request.method;
        // The presence of a download listener decides the kind of call, which is why download()
        // replaces an empty one with a listener that does nothing.
        t->isDownload = static_cast<bool>(onDownload);
        t->onResponse = std::move(onResponse);
        t->onDownload = std::move(onDownload);
        t->cap = t->isDownload ? m_settings.maxDownloadBytes : m_settings.maxResponseBytes;
        t->body = std::move(request.body);
        t->file = std::move(file);

        const auto url = parseUrl(request.url);
        if (url) {
            t->logHost = url->authority();
            t->logPath = url->path;
        }
        if (!url || transportRefusal(*url)) {
            t->finished = true;
            t->error = TransportError::Refused;
        } else if (t->isDownload) {
            // The body goes to a separate part file, so the target path is touched only when
            // finish() commits a successful download.
            t->part = partFileFor(t->file);
            t->out.emplace(t->part);
            if (!t->out->isOpen()) {
                t->out.reset();
                log::print("http: cannot write " + t->part.string());
                t->finished = true;
                t->error = TransportError::File;
            }
        }
        if (!t->finished && !setUp(*t, request, *url)) {
            t->finished = true;
            t->error = TransportError::Transfer;
        }
        // Moving the unique_ptr into the table leaves the Transfer where it is, so this pointer
        // and those given to curl in setUp() stay valid.
        Transfer* raw = t.get();
        const TransferId id = m_transfers.emplace(std::move(t));
        if (raw->easy) {
            // The key itself is stored in curl's pointer field, not the address of a Transfer.
            // perform() can then look it up and ignore a key whose slot is gone.
            curl_easy_setopt(raw->easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::uintptr_t>(keyOf(id))));
            if (curl_multi_add_handle(m_multi, raw->easy) != CURLM_OK) {
                curl_easy_cleanup(raw->easy);
                raw->easy = nullptr;
                raw->finished = true;
                raw->error = TransportError::Transfer;
            }
        }
        return keyOf(id);
    }

    // Erasing hands the transfer back, so it has left the table before its curl handle and part
    // file are released. A stale key finds nothing, which makes a repeated cancel harmless. The
    // listener is not told.
    void cancelCall(std::uint64_t key) override {
        if (auto t = m_transfers.erase(idOf(key))) dropTransfer(**t);
    }
    [[nodiscard]] bool isCallPending(std::uint64_t key) const override { return m_transfers.isValid(idOf(key)); }

    // Lets curl do whatever work is ready without waiting, then settles each transfer it reports
    // as done. No listener runs here, so a transfer can't be cancelled halfway through the loop.
    void perform() {
        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(priv));
            // The result code is passed by value because finish() removes the easy handle, after
            // which msg may no longer be read.
            if (auto* slot = m_transfers.get(idOf(key))) finish(**slot, msg->data.result);
        }
    }

    // Blocks until every transfer has an outcome, but delivers none: the listeners still wait for
    // the next poll().
    void waitForOutcomes() {
        for (;;) {
            perform();
            if (!anyUnfinished()) return;
            // Sleeps until a socket has activity or 100 ms have passed, so the loop does not spin
            // and curl's timeouts are still noticed.
            curl_multi_poll(m_multi, nullptr, 0, 100, nullptr);
        }
    }

    // The ids are collected first because listeners may start or cancel calls, which changes the
    // table. A call started by a listener waits for the next poll, and one cancelled meanwhile is
    // skipped when deliverOne() fails to find it.
    void deliver() {
        std::vector<TransferId> ids;
        m_transfers.forEach([&](TransferId id, std::unique_ptr<Transfer>&) { ids.push_back(id); });
        for (TransferId id : ids) deliverOne(id);
    }

    [[nodiscard]] std::size_t size() const { return m_transfers.size(); }

private:
    // Builds the easy handle for a transfer. On failure t.easy stays null, which keeps start()
    // from adding it to the multi handle.
    bool setUp(Transfer& t, const Request& request, const Url& url) {
        CURL* e = curl_easy_init();
        if (!e) return false;
        t.easy = e;
        const HttpTimeouts& to = m_settings.timeouts;
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_settings.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, m_settings.caFile.c_str());
        // Keeps curl from using signals for its timeouts, since those would act on the whole
        // process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, to.connectMs);
        // A download is also ended when it stays below a minimum speed for a set time, so a
        // stalled one need not wait for its total limit; a plain request has just the total.
        if (t.isDownload) {
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, to.lowSpeedBytes);
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, to.lowSpeedSeconds);
            // Stops a download whose announced length is already over the cap; onBody() catches
            // one that announces no length.
            curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, to.downloadTotalMs);
        } else {
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, to.totalMs);
        }
        // A loopback server is never reached through a proxy.
        if (isLoopbackHost(url.host)) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
        for (const Header& h : request.headers) t.headers = curl_slist_append(t.headers, (h.name + ": " + h.value).c_str());
        if (request.method == Method::Post) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.c_str());
            // The explicit size lets a body containing zero bytes go out whole; without it curl
            // would measure the text up to the first one.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
            // No "Expect: 100-continue" round trip.
            t.headers = curl_slist_append(t.headers, "Expect:");
        }
        if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        return true;
    }

    // Settles a transfer once: fixes its error and status, releases the curl handle and, for a
    // download, decides what becomes of the part file. Everything needed from the handle is read
    // before it is cleaned up, including the redirect address, whose text belongs to the handle
    // and is therefore copied.
    void finish(Transfer& t, CURLcode code) {
        t.error = errorFor(code, t);
        // An answer cut off inside its header block is no answer, whatever libcurl reports: its
        // status line may say 200, but the headers (and so the body) never began.
        if (t.error == TransportError::None && !t.headerDone) t.error = TransportError::Transfer;
        if (t.error == TransportError::None) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            t.status = static_cast<int>(status);
            t.headerDone = true;
            char* location = nullptr;  // not followed (CURLOPT_FOLLOWLOCATION stays off), only told
            if (status >= 300 && status < 400 && curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK &&
                location)
                t.redirect = location;
        }
        curl_multi_remove_handle(m_multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
        t.finished = true;
        if (!t.isDownload) return;
        // An HTTP error status is not a transport error: a download answered with 404 ends with
        // error None and status 404, and its body is discarded instead of replacing the target
        // file.
        if (t.error == TransportError::None && t.status >= 200 && t.status < 300) {
            if (!t.out || !t.out->commit(t.file)) {
                log::print("http: cannot put " + t.file.string() + " in place");
                t.error = TransportError::File;
            }
        }
        t.out.reset();  // a part file not put in place is removed
    }

    bool anyUnfinished() {
        bool any = false;
        m_transfers.forEach([&](TransferId, std::unique_ptr<Transfer>& t) { any = any || !t->finished; });
        return any;
    }

    // Releases what a transfer holds outside memory, whether it is running or finished. The handle
    // is removed from the multi handle before cleanup, the order curl requires.
    void dropTransfer(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(m_multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        t.out.reset();  // removes the part file
    }

    void logEnd(const Transfer& t) {
        std::string line = std::string("http ") + methodName(t.method) + " " + t.logHost + " " + t.logPath + " ";
        if (t.error != TransportError::None) {
            line += std::string("error ") + transportErrorName(t.error);
        } else {
            line += std::to_string(t.status) + " " + std::to_string(t.bytes) + " bytes";
        }
        log::print(line);
    }

    DownloadEvent event(const Transfer& t, DownloadPhase phase) const {
        DownloadEvent ev;
        ev.phase = phase;
        ev.status = t.status;
        ev.bytesEstimated = t.estimated;
        ev.bytesTransferred = t.bytes;
        ev.file = t.file;
        return ev;
    }

    // Calls a copy of the listener (the call may cancel the transfer and so destroy the original);
    // false when the transfer is gone afterwards.
    bool call(TransferId id, const DownloadEvent& ev) {
        auto* slot = m_transfers.get(id);
        if (!slot) return false;
        HttpClient::DownloadListener listener = (*slot)->onDownload;
        if (listener) listener(ev);
        return m_transfers.isValid(id);
    }

    // Reports what is new about one transfer. A plain request gets a single call at its end; a
    // download may get Began, Progress and Ended in one poll when it is quick. Each listener call
    // can cancel this transfer, so delivery stops when call() returns false.
    void deliverOne(TransferId id) {
        auto* slot = m_transfers.get(id);
        if (!slot) return;
        Transfer& t = **slot;
        if (!t.isDownload) {
            if (!t.finished) return;
            Response r;
            r.isError = t.error != TransportError::None;
            r.error = t.error;
            // A failed call reports status 0 even if a header had arrived: an answer of 200 cut
            // off in its body gives an error, not a 200 with half a body.
            r.status = r.isError ? 0 : t.status;
            if (!r.isError) {
                r.body = std::move(t.received);
                r.redirectUrl = std::move(t.redirect);
            }
            logEnd(t);
            // The listener is moved out first because erasing destroys the Transfer, and t must
            // not be used after that.
            HttpClient::ResponseListener listener = std::move(t.onResponse);
            m_transfers.erase(id);  // the end is delivered once, even when the listener starts more
            if (listener) listener(r);
            return;
        }
        // A download that failed before Began was delivered skips it, and so Progress too, and
        // goes straight to Ended with its error.
        if (t.headerDone && t.error == TransportError::None && !t.beganDelivered) {
            t.beganDelivered = true;
            if (!call(id, event(t, DownloadPhase::Began))) return;
        }
        {
            // Looked up again because the listener may have changed the table; call() has just
            // confirmed that the id is still valid, so the result is not null.
            Transfer& u = **m_transfers.get(id);
            if (u.beganDelivered && u.bytes > 0 && u.bytes != u.bytesDelivered) {
                u.bytesDelivered = u.bytes;
                if (!call(id, event(u, DownloadPhase::Progress))) return;
            }
        }
        Transfer& u = **m_transfers.get(id);
        if (!u.finished) return;
        DownloadEvent end = event(u, DownloadPhase::Ended);
        end.isError = u.error != TransportError::None;
        end.error = u.error;
        if (end.isError) end.status = 0;
        logEnd(u);
        // From here the same order as for a plain request: take the listener, erase, then call, so
        // that the token is already stale when the listener runs.
        HttpClient::DownloadListener listener = std::move(u.onDownload);
        m_transfers.erase(id);
        if (listener) listener(end);
    }

    HttpSettings m_settings;
    CURLM* m_multi = nullptr;
    SlotTable<TransferTag, std::unique_ptr<Transfer>> m_transfers;
};

// The public face over Core, which is held by shared_ptr so that the tokens can be given it as
// their source.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(const HttpSettings& settings) : m_core(std::make_shared<Core>(settings)) {}

    CallToken request(Request request, ResponseListener listener) override {
        const auto key = m_core->start(std::move(request), {}, std::move(listener), nullptr);
        return CallToken(m_core, key);
    }
    CallToken download(Request request, std::filesystem::path file, DownloadListener listener) override {
        if (!listener) listener = [](const DownloadEvent&) {};
        const auto key = m_core->start(std::move(request), std::move(file), nullptr, std::move(listener));
        return CallToken(m_core, key);
    }
    // Network work comes first, so that whatever arrives in this poll is reported in the same one.
    void poll() override {
        m_core->perform();
        m_core->deliver();
    }
    void waitForOutcomes() override { m_core->waitForOutcomes(); }
    // Includes calls that have finished but whose end has not been delivered yet.
    [[nodiscard]] std::size_t inFlight() const override { return m_core->size(); }

private:
    std::shared_ptr<Core> m_core;
};

}  // namespace

std::unique_ptr<HttpClient> createHttpClient(const HttpSettings& settings) {
    return std::make_unique<CurlHttpClient>(settings);
}

}  // namespace engine::net
