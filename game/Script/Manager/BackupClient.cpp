/*
 * Sends the save to the backup server or fetches one back, and keeps two sets of bookkeeping under
 * one key per call. The key first registers the caller's callback in Callers, then files the HTTP
 * token in m_requests, so caller and request can end separately. An answer passes through onUpload
 * or onRestore, which changes the save first, then answers the caller and finally erases the
 * request.
 */
#include "Script/Manager/BackupClient.hpp"

#include <nlohmann/json.hpp>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/BackupSettings.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"

// The callers' callbacks by key; a caller's token withdraws only its own callback.
class BackupClient::Callers final : public engine::CallSource {
public:
    using Callback = std::function<void(bool ok, const UploadResult& upload)>;

    std::uint64_t add(Callback callback) {
        // Keys start at 1 and are not reused, so a token kept after its call has ended cannot
        // withdraw a later caller's callback.
        const std::uint64_t key = ++m_next;
        m_callbacks.emplace(key, std::move(callback));
        return key;
    }
    void cancelCall(std::uint64_t key) override { m_callbacks.erase(key); }
    [[nodiscard]] bool isCallPending(std::uint64_t key) const override { return m_callbacks.count(key) != 0; }
    // Calls the caller's callback once, if it is still there.
    void answer(std::uint64_t key, bool ok, const UploadResult& upload) {
        auto it = m_callbacks.find(key);
        if (it == m_callbacks.end()) return;
        // Moved out and erased before the call: the callback may add or cancel calls itself, which
        // must not touch the entry being run, and the key already counts as no longer pending.
        Callback callback = std::move(it->second);
        m_callbacks.erase(it);
        if (callback) callback(ok, upload);
    }

private:
    std::map<std::uint64_t, Callback> m_callbacks;
    std::uint64_t m_next = 0;
};

namespace {

// A text member of a JSON object body, else nothing.
std::optional<std::string> textMember(const std::string& body, const char* name) {
    // With exceptions off, a malformed body parses to a discarded value, which is not an object,
    // so it ends as nothing like any other unusable answer.
    const auto doc = nlohmann::json::parse(body, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto it = doc.find(name);
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The restored document with this install's app id put in, or nothing when the text is not a
// save document the save store accepts.
std::optional<std::string> withAppId(const std::string& text, const std::string& appId) {
    // The size is tested first, so an oversized text is refused before anything parses it.
    if (text.size() > SaveData::MAX_DOCUMENT_BYTES || !SaveData::isValidDocumentText(text)) return std::nullopt;
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("main") || !doc["main"].is_object()) return std::nullopt;
    // Without this the save would take over the app id of the install that uploaded it.
    doc["main"]["app_id"] = appId;
    std::string out = doc.dump();
    // Checked again because the text has changed: another id and a fresh dump can alter its length
    // and content.
    if (!SaveData::isValidDocumentText(out)) return std::nullopt;
    return out;
}

}  // namespace

BackupClient::BackupClient(engine::Runtime& rt, SaveData& save)
    : m_rt(rt), m_save(save), m_callers(std::make_shared<Callers>()) {}

BackupClient::~BackupClient() = default;

// Asks each token rather than taking the map's size, since an entry stays until the end of its
// answer handler.
std::size_t BackupClient::requestsInFlight() const {
    std::size_t n = 0;
    for (const auto& [key, token] : m_requests) n += token.isPending() ? 1 : 0;
    return n;
}

engine::CallToken BackupClient::send(const std::string& path, const std::string& body,
                                     std::function<void(const engine::net::Response&)> onAnswer) {
    const BackupSettings::Settings settings = BackupSettings::load(m_rt.documentsDir());
    engine::net::Request request;
    request.method = engine::net::Method::Post;
    request.url = settings.endpoint + path;
    request.headers = BackupSettings::headersFor(request.url, settings);
    request.body = body;  // the client sets Content-Length from the body
    return m_rt.http().request(std::move(request), std::move(onAnswer));
}

engine::CallToken BackupClient::postUserData(UploadListener listener) {
    const std::uint64_t key = m_callers->add([listener = std::move(listener)](bool, const UploadResult& r) {
        if (listener) listener(r);
    });
    nlohmann::json body = {{"app_id", m_save.getAppID()}, {"json_data", m_save.getJsonData()}};
    if (const std::string code = m_save.getBackupCode(); !code.empty()) body["code"] = code;
    m_requests[key] = send("/backup", body.dump(), [this, key](const engine::net::Response& r) { onUpload(r, key); });
    // This token is bound to the callback only; the request's own token stays in m_requests, so
    // the upload is still processed when the caller drops this one.
    return engine::CallToken(m_callers, key);
}

// The listener hears of each outcome: a transport error gives status 0, a 500 gives status 500,
// and a 200 without a usable code gives status 200, all with ok false.
void BackupClient::onUpload(const engine::net::Response& response, std::uint64_t caller) {
    UploadResult result;
    result.status = response.isError ? 0 : response.status;
    if (!response.isError && response.status == 200) {
        if (auto code = textMember(response.body, "code"); code && !code->empty()) {
            m_save.setBackupCode(*code);
            (void)m_save.save();
            result.ok = true;
            result.code = *code;
        } else {
            engine::log::print("Backup: the upload's answer holds no code");
        }
    }
    // Answered after the code is stored, so a listener that reads the save finds the new code.
    m_callers->answer(caller, result.ok, result);
    m_requests.erase(caller);  // last: destroys the token of the call that is answering
}

engine::CallToken BackupClient::restore(const std::string& appId, const std::string& code,
                                        std::function<void()> onSuccess, std::function<void()> onFailure) {
    const std::uint64_t key = m_callers->add(
        [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool ok, const UploadResult&) {
            // One answer runs at most one of the two, and either may be empty.
            if (ok && onSuccess) onSuccess();
            if (!ok && onFailure) onFailure();
        });
    const nlohmann::json body = {{"app_id", appId}, {"code", code}};
    m_requests[key] = send("/restore", body.dump(), [this, key](const engine::net::Response& r) { onRestore(r, key); });
    return engine::CallToken(m_callers, key);
}

void BackupClient::onRestore(const engine::net::Response& response, std::uint64_t caller) {
    bool ok = false;
    if (!response.isError && response.status == 200) {
        const auto text = textMember(response.body, "json_data");
        const auto document = text ? withAppId(*text, m_save.getAppID()) : std::nullopt;
        if (!document) {
            engine::log::print("Backup: the restore's answer holds no save document; the save is kept");
        } else {
            // ok is the store's own result, so a document that passed the checks but was not taken
            // still ends in the failure toast and onFailure.
            ok = m_save.saveFromJsonData(*document);
        }
    }
    // Shown whether or not the caller is still there, so a player who closed the dialog still
    // learns the result.
    if (Toast::hasLayer(m_rt)) Toast::show(m_rt, ok ? RESTORE_DONE_TEXT : RESTORE_FAILED_TEXT, TOAST_Y);
    m_callers->answer(caller, ok, {});
    m_requests.erase(caller);
}
