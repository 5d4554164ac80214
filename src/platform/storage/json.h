#pragma once

#include <nlohmann/json.hpp>

#include "platform/storage/date_time.h"
#include "platform/storage/json_fwd.h"

namespace engine {

/// A `DateTime` is a string in the ISO 8601 form. Reading anything else throws a `std::exception`.
void to_json(Json& json, const DateTime& value);
void from_json(const Json& json, DateTime& value);

} // namespace engine
