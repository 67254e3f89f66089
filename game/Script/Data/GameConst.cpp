#include "Script/Data/GameConst.hpp"

#include <string>

// The value comes from the build (game/sources.cmake passes ZANDORU_SERVER_HOSTURL).
#ifndef ZANDORU_SERVER_HOSTURL
#error "ZANDORU_SERVER_HOSTURL must be set by the build"
#endif

namespace GameConst {

const std::string_view SERVER_HOSTURL = ZANDORU_SERVER_HOSTURL;

std::string serverHostUrl(std::string_view given) {
    return std::string(given.empty() ? SERVER_HOSTURL : given);
}

}  // namespace GameConst
