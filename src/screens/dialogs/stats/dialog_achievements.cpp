/*
 * Fills a scrolling dialog with one AchievementView per achievement, under a line with the overall
 * completion. The diamond counter is hidden on construction and brought back in Hide, so the two
 * belong together. On closing by the button, the scroll position is noted first.
 */
#include "screens/dialogs/stats/dialog_achievements.h"

#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "platform/device/screen.h"
#include "platform/storage/number_format.h"
#include "screens/dialogs/stats/achievement_view.h"
#include "screens/hud/diamond_bar.h"
#include "services/achievements/local_achievements.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;
// About eleven and a half days, far longer than a session.
constexpr float FOREVER = 1'000'000; // seconds

} // namespace

DialogAchievements::DialogAchievements() : MenuDialog("DialogAchievements") {
    DiamondBar::instance().HideDiamond();
    _darkenConsumesClicks = false; // a drag beside the plate scrolls too

    StartContent();
    AddHeader(Text("ACHIEVEMENTS"));
    AddDummy(5);
    const float completion = LocalAchievements::instance().CalcCompletion();
    _content->AddChild(CreateLabel(Text("GAME_COMPLETION", engine::FormatTenths(completion))));
    // Relies on the achievements being numbered from 0 without gaps, since each index is cast
    // straight to the enum.
    for (int id = 0; id < NR_OF_ACHIEVEMENTS; ++id) {
        AddAchievementToSpacer(*_content, engine::Screen::width() - 8 * GAP, static_cast<Achievements>(id), false);
    }
    AddDummy(5);
    EndContent(DialogModes::Scrolling);

    Decorate();
    _buttonClose->SetX(_buttonClose->x() - GAP);
    AddScroller();
    // The scroller was added after the button, so the button is brought to the front again.
    _buttonClose->MoveToFront();
}

void DialogAchievements::AddAchievementToSpacer(FSpacer& spacer, float lineWidth, Achievements achievementId,
                                                bool hidden) {
    spacer.Add<AchievementView>(LocalAchievements::instance().GetAchievement(achievementId), lineWidth, hidden);
}

// Overridden so that the counter returns however the dialog comes to be hidden, not just through
// the close button.
void DialogAchievements::Hide(DialogAnimations animation) {
    DiamondBar::instance().ShowDiamond(FOREVER, 0);
    MenuDialog::Hide(animation);
}

void DialogAchievements::HandleCloseReleased() {
    if (_scroller) {
        _lastScrollPosition = _scroller->pos();
    }
    CloseBy(*_buttonClose, DialogAnimations::SlideRight);
}

} // namespace gulpo
