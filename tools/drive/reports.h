#pragma once

#include "platform/storage/json_fwd.h"

namespace gulpo {
class PageGame;
}

namespace gulpo::drive {

/// Each visible sprite and label, in drawing order.
engine::Json ReportNodes();

/// Every live monster and diamond, the oldest first.
engine::Json ReportMonsters();

/// `page` is null while the game is loading.
engine::Json ReportState(const PageGame* page);

} // namespace gulpo::drive
