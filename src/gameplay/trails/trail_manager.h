#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/trails/trail.h"
#include "platform/runtime/process_state.h"

namespace gulpo {

/// Keeps the trails that have been made, so that each is made only once.
class TrailManager {
public:
    static TrailManager& instance() { return engine::Singleton<TrailManager>::Get(); }

    /// The one trail of that id, starting afresh at the finger.
    std::shared_ptr<Trail> GetTrail(const TrailInfo& trailInfo);

    /// A trail that stays at its container's origin. Put it back when done with it.
    std::shared_ptr<Trail> GetDiamondTrail();
    void PutDiamondTrail(std::shared_ptr<Trail> trail);

private:
    std::map<std::string, std::shared_ptr<Trail>> _trails;
    std::vector<std::shared_ptr<Trail>> _spareDiamondTrails;
};

} // namespace gulpo
