#pragma once

#include <memory>
#include <string_view>

#include "ui/layout/f_spacer.h"

namespace gulpo {

struct TrailInfo;

/// A trail's picture on its tile.
class TrailPreview final : public FSpacer {
public:
    static constexpr std::string_view BACKGROUND_ELEMENT = "Trail_Preview_Background";

    explicit TrailPreview(const TrailInfo& trailInfo, bool addShadow = false);

    /// Shows only the picture's faint silhouette, or all of it again.
    void Lock();
    void Unlock();

private:
    std::shared_ptr<engine::Sprite> _trail;
};

} // namespace gulpo
