/*
 * Supplies the conversions that the JSON library finds by name and argument type. The target is
 * assigned only after the text has parsed, so bad text leaves it unchanged.
 */
#include "platform/storage/json.h"

#include <stdexcept>

namespace engine {

void to_json(Json& json, const DateTime& value) {
    json = value.ToIso();
}

void from_json(const Json& json, DateTime& value) {
    const auto text = json.get<std::string>();
    const auto parsed = DateTime::ParseIso(text);
    if (!parsed) {
        throw std::invalid_argument("Not a date and time: " + text);
    }
    value = *parsed;
}

} // namespace engine
