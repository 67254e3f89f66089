#pragma once
// The libcurl HTTP client (the interface and its rules are engine/net/Http.hpp). Made by the
// composition root (engine/app/Backends.hpp).
#include <memory>

#include "engine/net/Http.hpp"

namespace engine::net {

[[nodiscard]] std::unique_ptr<HttpClient> createHttpClient(const HttpSettings& settings);

}  // namespace engine::net
