#pragma once
// The in-memory stand-in for the share popups, for tests and for runs without a documents
// directory.
//
//   [X] real: every request is kept, in order (requests()), whether or not its popup exists
//   [X] real: an outcome never arrives inside share() or in its frame (LaterFrame.hpp); it also
//       waits for answer()
//   [ ] simulated: which popups exist — all of them until setAvailable() says otherwise
//   [ ] simulated: the person in front of the popup — answer(outcome) decides for every popup
//       that is open; a popup that does not exist answers Failed at the next update()
#include <set>
#include <utility>
#include <vector>

#include "engine/services/LaterFrame.hpp"
#include "engine/services/ShareSheet.hpp"

namespace engine::services {

class RecordedShareSheet final : public ShareSheet {
public:
    [[nodiscard]] const std::vector<ShareRequest>& requests() const { return m_requests; }
    [[nodiscard]] std::size_t openCount() const { return m_open.size(); }
    void setAvailable(SharePopup popup, bool available) {
        if (available) m_missing.erase(popup); else m_missing.insert(popup);
    }
    // Every open popup ends with this outcome at the next update().
    void answer(ShareOutcome outcome) {
        for (auto& p : m_open) {
            p.second.due = true;
            p.second.outcome = outcome;
        }
    }

    bool canShow(SharePopup popup) const override { return !m_missing.contains(popup); }
    void share(ShareRequest request, OnDone onDone) override {
        const bool exists = canShow(request.popup);
        m_requests.push_back(std::move(request));
        m_open.push_back({std::move(onDone), {!exists, ShareOutcome::Failed, m_frames.stamp()}});
    }
    void update(long long frame) override {
        std::vector<std::pair<OnDone, Answer>> open;
        open.swap(m_open);
        for (auto& p : open) {
            if (!p.second.due || !m_frames.isDue(p.second.stamp, frame)) {
                m_open.push_back(std::move(p));
                continue;
            }
            if (p.first) p.first(p.second.outcome);
        }
        m_frames.see(frame);
    }

private:
    struct Answer {
        bool due = false;
        ShareOutcome outcome = ShareOutcome::Failed;
        long long stamp = 0;
    };
    std::vector<ShareRequest> m_requests;
    std::vector<std::pair<OnDone, Answer>> m_open;
    std::set<SharePopup> m_missing;
    LaterFrame m_frames;
};

}  // namespace engine::services
