#pragma once
// The ad SDK's own configuration, handed to the builder's completion listener once the manager is up.
#include <string>

namespace sdk {

struct AdConfiguration {
    std::string managerId = "local";
    bool testMode = true;
};

} // namespace sdk
