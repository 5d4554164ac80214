#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A JSON value whose objects keep their members in the order they were added. json.h has the definition.
using Json = nlohmann::ordered_json;

} // namespace engine
