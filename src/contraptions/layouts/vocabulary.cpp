/*
 * Fills lists of track offsets; each offset goes through `Add`, whose `at()` throws once the
 * capacity is exceeded.
 */
#include "contraptions/layouts/vocabulary.h"

namespace gulpo::layouts {

Places::Places(std::initializer_list<float> offsets) {
    for (const float offset : offsets) {
        Add(offset);
    }
}

Places Places::Row(int count, float step, float first) {
    Places places;
    for (int i = 0; i < count; ++i) {
        places.Add(static_cast<float>(i) * step + first);
    }
    return places;
}

Places Places::Evenly(int count, float first) {
    Places places;
    for (int i = 0; i < count; ++i) {
        // A count of 4 gives 0, 0.25, 0.5 and 0.75, plus `first`.
        places.Add(static_cast<float>(i) / static_cast<float>(count) + first);
    }
    return places;
}

} // namespace gulpo::layouts
