/*
 * Builds the trail shop from top to bottom: the count of unlocked trails, the carousel and the
 * share button. The arrows are wired to the carousel, and the carousel reports a purchase back so
 * that the count is written anew. Each frame the selected trail decides whether the share button
 * grows or shrinks. The selection reaches the settings only in SwitchToSelectedTrail, which the
 * close button runs before the base class handles the press.
 */
#include "screens/dialogs/trails/dialog_trails.h"

#include "core/app/gulpo_main.h"
#include "core/math/qv_math.h"
#include "core/records/settings.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "gameplay/trails/trail_data.h"
#include "platform/scene/tween.h"
#include "screens/dialogs/trails/trail_selector.h"
#include "ui/buttons/f_button_scale.h"

namespace gulpo {

DialogTrails::DialogTrails() : SharingDialog("DialogTrails") {
    StartWithHeader(Text("TRAILS"), 200, 10);
    AddUnlockedCount();
    AddDummy(3);
    AddDivider();
    AddDummy(5);
    _trailSelector = _content->Add<TrailSelector>();
    AddDummy(3);
    _buttonShare = AddShareButton();
    EndContent(DialogModes::FixedSize);
    NarrowToClippedColumn();
    Decorate();

    // The arrows take the height of the count row, so that row has to exist and have its place by
    // now.
    _pagingButtons = AddPagingButtons(_unlockedSpacer->y());
    _pagingButtons.prev->Released.Connect(_trailSelector.get(), &TrailSelector::MoveToPrevTrail);
    _pagingButtons.next->Released.Connect(_trailSelector.get(), &TrailSelector::MoveToNextTrail);
    _trailSelector->TrailUnlocked.Connect(this, &DialogTrails::UpdateUnlockedText);
}

void DialogTrails::AddUnlockedCount() {
    _unlockedSpacer = _content->Add<FSpacer>(FSpacerType::Horizontal);
    _unlockedSpacer->SetSpacing(Defines::GUI_SPACING);
    _unlockedSpacer->Add<engine::Sprite>("Lock_Open")->SetColor(Defines::textColor);
    // The label starts blank. UpdateUnlockedText fills it, and can do so only once both the row
    // and the label exist, because it writes the text and then lays the row out again.
    _labelUnlocked = CreateLabel("");
    _unlockedSpacer->AddChild(_labelUnlocked);
    UpdateUnlockedText();
}

// The layout took the whole length of the carousel for the dialog's width.
void DialogTrails::NarrowToClippedColumn() {
    SetScale(1);
    _dialogBackground->SetWidth(Defines::CLIPPED_GUI_WIDTH);

    // `side` is -1 for the left and 1 for the right. Half of the column less half of the cover
    // puts the cover's outer edge on the column's edge: in a column of 600, a cover 40 wide is
    // centred at 280 and spans 260 to 300.
    const auto addCover = [this](std::string_view elementName, float side) {
        const auto cover = _content->AddStatic<engine::Sprite>(elementName);
        cover->SetPosition(side * (Defines::CLIPPED_GUI_WIDTH - cover->width()) / 2, _trailSelector->y());
        cover->SetHeight(_trailSelector->height() + 10);
    };
    addCover("Clip_Cover_Left", -1);
    addCover("Clip_Cover_Right", 1);
}

void DialogTrails::Show(DialogAnimations animation) {
    SharingDialog::Show(animation);
    if (_darkener) {
        GulpoMain::stageGui->AddChild(_darkener); // where it is not clipped
    }
}

void DialogTrails::Hide(DialogAnimations animation) {
    SharingDialog::Hide(animation);
    // Tested after the base class has run, so the notice goes only if that call really set the
    // dialog closing.
    if (isClosing()) {
        _trailSelector->DismissNotice();
    }
}

void DialogTrails::UpdateUnlockedText() {
    const TrailData& trails = TrailData::instance();
    _labelUnlocked->SetText(FormatText("{0}/{1}", trails.CountUnlockedTrails(), trails.GetTrailCount()));
    _unlockedSpacer->UpdatePositions();
}

void DialogTrails::SwitchToSelectedTrail() {
    const TrailInfo* trail = _trailSelector->selectedTrail();
    Settings& settings = Settings::instance();
    // The random entry is known by its price and is tested first, so it counts whether or not it
    // is marked as unlocked.
    if (trail && trail->price == TrailData::RANDOM_TRAIL_PRICE) {
        settings.randomizeTrail = true;
    } else if (trail && trail->unlocked) {
        // Choosing one particular trail also ends the random choice, or the new active trail would
        // not be the only setting in force.
        settings.randomizeTrail = false;
        settings.activeTrail = trail->trailId;
        Settings::Save();
    }
}

void DialogTrails::HandleCloseReleased() {
    SwitchToSelectedTrail();
    SharingDialog::HandleCloseReleased();
}

void DialogTrails::HandleUpdate() {
    // The target is worked out afresh each frame, so nobody has to tell the button when the
    // selection, the lock or the sharing state changes.
    _buttonShare->SetScale(QVMath::Merge(_buttonShare->scale(), CanShareSelectedTrail() ? 1 : 0, 5 * Core::time));
    _buttonShare->SetRotation(_shareWobble.Advance(Core::time));
    SharingDialog::HandleUpdate();
}

bool DialogTrails::CanShareSelectedTrail() const {
    const TrailInfo* trail = _trailSelector->selectedTrail();
    // With nothing selected this is false, and the button shrinks away. It does so during sharing
    // too.
    return trail && trail->unlocked && trail->trailId != TrailData::DEFAULT_TRAIL && !isSharing();
}

std::string DialogTrails::ShareText() const {
    return Text("SHARE_TEXT_TRAIL");
}

// The share button comes and goes by itself.
void DialogTrails::ScaleArrowsTo(float scale) {
    // StartSharing passes 0 and EndSharing passes 1, and both arrows take 0.2 seconds to get
    // there.
    engine::Tween(*_pagingButtons.prev, engine::TweenProperty::Scale, scale, 0.2f);
    engine::Tween(*_pagingButtons.next, engine::TweenProperty::Scale, scale, 0.2f);
}

} // namespace gulpo
