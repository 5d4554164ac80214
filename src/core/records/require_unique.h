#pragma once

#include <set>
#include <string>

#include "core/records/record_fields.h"

namespace gulpo {

/// For the `validate` step of `LoadRecord`: throws `RecordError` when `nameOf` gives two entries the same name.
template <class List, class NameOfEntry>
void RequireUnique(const List& entries, NameOfEntry nameOf) {
    std::set<std::string> seen;
    for (const auto& entry : entries) {
        if (const auto [name, isNew] = seen.emplace(nameOf(entry)); !isNew) {
            throw RecordError(*name + " is listed twice");
        }
    }
}

} // namespace gulpo
