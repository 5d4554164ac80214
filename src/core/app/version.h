#pragma once

#include <string>

#include "platform/runtime/application.h"

namespace gulpo {

struct Version {
    /// As the credits show it.
    static inline const std::string versionNr = engine::Application::version();

    /// Stored with the records, so that a later build can tell how old they are.
    static constexpr int buildNr = 56;
};

} // namespace gulpo
