#pragma once
#include <string_view>

namespace app {

// This build's identity: a digest of the sources it was made from (cmake/BuildId.cmake), the
// same in the window, the runner and the web page of one tree.
std::string_view buildId();

} // namespace app
