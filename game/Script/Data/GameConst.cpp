#include "Script/Data/GameConst.hpp"

#include "engine/core/Runtime.hpp"

// The value comes from the build (game/sources.cmake passes ZANDORU_SERVER_HOSTURL).
#ifndef ZANDORU_SERVER_HOSTURL
#error "ZANDORU_SERVER_HOSTURL must be set by the build"
#endif

namespace GameConst {

const std::string_view SERVER_HOSTURL = ZANDORU_SERVER_HOSTURL;

std::string serverHostUrl() {
    const std::string& given = engine::Runtime::active().config().serverUrl;
    return given.empty() ? std::string(SERVER_HOSTURL) : given;
}

}  // namespace GameConst
