#pragma once

#include <memory>
#include <string_view>

#include "ui/layout/f_spacer.h"

namespace gulpo {

struct LocalAchievement;

/// One row of the achievements list: a badge that fills up with the progress, and what there is to do.
class AchievementView final : public FSpacer {
public:
    /// A hidden achievement gives nothing away.
    AchievementView(const LocalAchievement& achievement, float maxWidth, bool hidden);

private:
    void AddText(std::string_view text, float maxWidth, bool complete);
    void AddBackground();
    void DimBadge();
    void AddProgress(float percentage);
    void LabelBadge(std::string_view text);

    std::shared_ptr<engine::Sprite> _badge;
};

} // namespace gulpo
