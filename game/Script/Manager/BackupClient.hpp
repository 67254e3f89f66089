#pragma once
// BackupClient: the two requests of the save transfer through the backup server, and what the
// game does with their answers whoever asked for them.
//
//   postUserData   POST <endpoint>/backup with {"app_id", "json_data": the whole save document as
//                  JSON text, "code" only when a transfer code is stored}; a 200 answer whose body
//                  is a JSON object with a text member "code" stores that code and saves.
//   restore        POST <endpoint>/restore with {"app_id", "code"} exactly as typed (the JSON
//                  library builds the body, so any text gives a valid body); a 200 answer whose
//                  "json_data" is a text holding a valid save document (the save store's own
//                  checks) replaces the save in one write, with this install's app id already put
//                  in; toast "データの引き継ぎが完了しました". Anything else leaves the save
//                  untouched (byte-identical) and shows "データの引き継ぎに失敗しました".
//
// The client owns the requests' call tokens: a caller that goes (a dialog closing) never cancels
// an upload or a restore. Each caller gets a token of its own (engine::CallToken) to which its
// callback is bound; dropping it only silences that callback.
//
// Headers: "Content-Type: application/json" and the Authorization value of the settings
// (BackupSettings.hpp), which goes only to the backup host, over https or to a loopback host.
// Neither bodies, codes nor tokens are ever written to the log.
//
// Given the runtime (its HTTP client and documents directory) and the save store, which must
// outlive the client.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/CallToken.hpp"
#include "engine/net/Http.hpp"

namespace engine {
class Runtime;
}
class SaveData;

class BackupClient {
public:
    static constexpr const char* RESTORE_DONE_TEXT = "データの引き継ぎが完了しました";
    static constexpr const char* RESTORE_FAILED_TEXT = "データの引き継ぎに失敗しました";
    static constexpr double TOAST_Y = 230;

    struct UploadResult {
        bool ok = false;      // status 200 with a code, which is now stored
        int status = 0;       // 0: no answer (a transport error)
        std::string code;
    };
    using UploadListener = std::function<void(const UploadResult&)>;

    BackupClient(engine::Runtime& rt, SaveData& save);
    ~BackupClient();
    BackupClient(const BackupClient&) = delete;
    BackupClient& operator=(const BackupClient&) = delete;

    [[nodiscard]] engine::CallToken postUserData(UploadListener listener);
    [[nodiscard]] engine::CallToken restore(const std::string& appId, const std::string& code,
                                            std::function<void()> onSuccess, std::function<void()> onFailure);

    // Requests whose answers have not arrived yet.
    [[nodiscard]] std::size_t requestsInFlight() const;

    class Callers;

private:
    engine::CallToken send(const std::string& path, const std::string& body,
                           std::function<void(const engine::net::Response&)> onAnswer);
    void onUpload(const engine::net::Response& response, std::uint64_t caller);
    void onRestore(const engine::net::Response& response, std::uint64_t caller);

    engine::Runtime& m_rt;
    SaveData& m_save;
    std::shared_ptr<Callers> m_callers;
    std::map<std::uint64_t, engine::CallToken> m_requests;  // by caller key
};
