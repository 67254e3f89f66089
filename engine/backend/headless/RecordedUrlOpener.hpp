#pragma once
// The in-memory stand-in for the system's URL opener, for tests and for runs without a documents
// directory.
//
//   [X] real: the same refusal as every opener (isOpenableUrl); refused addresses are kept apart
//   [X] real: every accepted address is kept, in order (opened())
//   [ ] simulated: nothing is started; every accepted address counts as opened
#include <string>
#include <vector>

#include "engine/services/UrlOpener.hpp"

namespace engine::services {

class RecordedUrlOpener final : public UrlOpener {
public:
    [[nodiscard]] const std::vector<std::string>& opened() const { return m_opened; }
    [[nodiscard]] const std::vector<std::string>& refused() const { return m_refused; }

    bool openUrl(const std::string& url) override {
        if (!isOpenableUrl(url)) {
            m_refused.push_back(url);
            return false;
        }
        m_opened.push_back(url);
        return true;
    }

private:
    std::vector<std::string> m_opened;
    std::vector<std::string> m_refused;
};

}  // namespace engine::services
