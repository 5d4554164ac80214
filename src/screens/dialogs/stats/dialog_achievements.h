#pragma once

#include "core/vocabulary/achievements.h"
#include "screens/dialogs/common/menu_dialog.h"

namespace gulpo {

/// The scrolling list of all achievements. The diamond counter makes way for it.
class DialogAchievements final : public MenuDialog {
public:
    DialogAchievements();

    static void AddAchievementToSpacer(FSpacer& spacer, float lineWidth, Achievements achievementId, bool hidden);

    void Hide(DialogAnimations animation) override;

protected:
    void HandleCloseReleased() override;
};

} // namespace gulpo
