#pragma once
// The phone's social share popups: a text, a picture and a link handed to a sharing service, and
// the popup's outcome reported back on a later frame. A desktop has none, so both
// implementations are stand-ins: DesktopShareSheet records each request in the documents
// directory, RecordedShareSheet keeps them in memory and answers when a test says so. Game code
// calls only this interface, through Runtime::services().
//
// The outcome callback runs on the game thread from update(frame), which the runtime's service
// poller calls once per frame after the frame's input; never inside share() itself and never in
// the frame of the call (an outcome comes one or two frames later).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::services {

// The popups a platform may offer.
enum class SharePopup {
    Generic,   // the platform's generic share service (Android)
    Activity,  // the activity sheet (iOS); its presence tells whether any service can share
    Twitter,   // the share popup of the Twitter service
};
[[nodiscard]] std::string_view sharePopupName(SharePopup popup);

enum class ShareOutcome { Sent, Cancelled, Failed };
[[nodiscard]] std::string_view shareOutcomeName(ShareOutcome outcome);

struct ShareRequest {
    SharePopup popup = SharePopup::Generic;
    std::string message;
    std::string image;  // a picture of the resource directory ("images/…"), or empty
    std::string url;    // a link, or empty
};

class ShareSheet {
public:
    using OnDone = std::function<void(ShareOutcome)>;

    ShareSheet() = default;
    virtual ~ShareSheet() = default;
    ShareSheet(const ShareSheet&) = delete;
    ShareSheet& operator=(const ShareSheet&) = delete;

    // Whether the platform can show that popup now.
    [[nodiscard]] virtual bool canShow(SharePopup popup) const = 0;
    // Opens the popup; `onDone` (may be empty) runs once with its outcome on a later frame. A
    // popup that cannot be shown answers Failed.
    virtual void share(ShareRequest request, OnDone onDone) = 0;
    // Delivers the outcomes that are due. The runtime calls it once per frame with the frame's
    // number.
    virtual void update(long long frame) = 0;
};

}  // namespace engine::services
