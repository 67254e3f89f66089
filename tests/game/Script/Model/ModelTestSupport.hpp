#pragma once
// The models' tests read the shipped content, as the program does at start.
#include <gtest/gtest.h>

#include <filesystem>

#include "Script/Model/Content.hpp"

namespace model_test {

inline std::filesystem::path contentDir() {
    return std::filesystem::path(ZANDORU_SOURCE_DIR) / "assets" / std::string(Content::DIRECTORY);
}

// Loads the shipped content; a failure fails the calling test with the loader's message.
inline void loadContent() {
    const auto error = Content::load(contentDir());
    ASSERT_FALSE(error) << *error;
}

}  // namespace model_test
