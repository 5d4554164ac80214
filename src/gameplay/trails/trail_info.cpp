/*
 * Lists the fields of a trail's record, catalogue data and progress alike, and requires an id,
 * since progress is matched to the catalogue by it.
 */
#include "gameplay/trails/trail_info.h"

#include "core/records/record_fields.h"

namespace gulpo {

void TrailInfo::Describe(RecordFields& fields) {
    fields.Field("trailId", trailId);
    fields.Field("unlockable", unlockable);
    fields.Field("unlocked", unlocked);
    fields.Count("used", used);
    fields.Count("record", record);
    fields.Field("price", price);
    fields.Field("achievementId", achievementId);
    fields.Require(!trailId.empty(), "a trail has an id");
}

} // namespace gulpo
