/*
 * Builds the unlock dialog for its three cases: a timed gift of diamonds, an earned trail and a
 * trail to buy. The constructor first fills the content, with the prize chosen on the way, and
 * EndContent lays it out. Only then are the prize and the unlock button placed, since they copy
 * positions from that layout. Last, the parts that belong to the opened box are hidden, ready to
 * be popped in.
 */
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/trails/trail_data.h"
#include "screens/dialogs/gifts/dialog_unlock.h"
#include "screens/dialogs/gifts/gift_box.h"
#include "screens/dialogs/gifts/prize_view.h"
#include "services/gifts/free_gift_manager.h"
#include "ui/motion/confetti.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;

bool PutsVerbBeforePrice(std::string_view language) {
    return language == "Spanish" || language == "Spanish_Spain" || language == "French";
}

// Builds the price button in the word order of the language. For a price of 100 the row is the
// verb, a diamond and "x100" where the verb comes first; elsewhere it is a diamond followed by one
// translated text that includes the price. Only the first form sets a spacing, as it has a gap
// between verb and diamond.
std::shared_ptr<QVButton> CreatePriceButton(int price) {
    auto row = std::make_shared<FSpacer>(FSpacerType::Horizontal);
    const auto addLabel = [&row](std::string_view text) {
        const auto label = row->Add<QVLabel>(Defines::font, text, Defines::buttonFontSize);
        label->SetColor(Defines::buttonTextColor);
        label->SetY(Defines::buttonTextOffset.y);
    };
    const bool verbFirst = PutsVerbBeforePrice(TextManager::GetInstance().language());
    if (verbFirst) {
        row->SetSpacing(GAP / 2);
        addLabel(Text("OPEN"));
    }
    row->Add<engine::Sprite>("Diamond_Small")->SetY(2);
    addLabel(verbFirst ? FormatText("x{0}", price) : Text("OPEN", price));
    row->UpdatePositions();
    return QVButton::CreateWithContent("Button", row);
}

} // namespace

DialogUnlock::DialogUnlock(DialogUnlockModes mode, TrailInfo* trailInfo, std::string_view freeGiftText)
    : SharingDialog("DialogUnlock"), _mode(mode), _trailInfo(trailInfo), _earned(trailInfo != nullptr) {
    const bool holdsTrail = mode == DialogUnlockModes::Trail;
    StartContent();
    AddHeader(Text(holdsTrail ? "UNLOCK_TRAIL_UNLOCKED" : "FREE_DIAMONDS"));
    AddDummy(2)->SetWidth(Defines::CLIPPED_GUI_WIDTH - 8 * GAP);
    _labelTapToContinue = CreateLabel(Text("TAP_TO_CONTINUE"), Defines::textFontSizeSmall);
    _content->AddChild(_labelTapToContinue);
    AddPrize();
    _box = _content->Add<GiftBox>();
    const auto reason = _earned ? AddReason(freeGiftText) : nullptr;
    if (holdsTrail) {
        AddDummy(5);
    }
    _buttonAction = AddShareButton();
    EndContent(DialogModes::FixedSize);

    if (reason) {
        reason->MoveToBack(); // the box falls past it
    }
    // Puts the prize where the box stands, so that it comes out of it. The box has its final
    // position only after EndContent.
    _prize->SetPosition(_box->position());
    _prize->MoveToBack(); // or its rays would bleach the texts
    _confetti = Add<Confetti>(NR_OF_CONFETTI);
    if (holdsTrail && !_earned) {
        Decorate();
    } else {
        AddHeaderbackground();
    }
    if (holdsTrail) {
        AddUnlockButton();
    }
    HideUntilOpened();
}

// Must run before AddUnlockButton, which reads the price from _trailInfo. That pointer is still
// null for a trail to buy, until one is picked here. The gift amount is fetched once and kept, so
// the number shown is the number credited later.
void DialogUnlock::AddPrize() {
    if (_mode == DialogUnlockModes::Gift) {
        _giftAmount = FreeGiftManager::instance().GetGiftAmount();
        _prize = _content->Add<PrizeView>(_giftAmount);
        return;
    }
    if (!_earned) {
        _trailInfo = &TrailData::instance().GetRandomPrizeTrail();
    }
    _prize = _content->Add<PrizeView>(*_trailInfo);
}

std::shared_ptr<QVLabel> DialogUnlock::AddReason(std::string_view text) {
    auto label = CreateParagraph(text, Defines::textFontSizeSmall, Defines::CLIPPED_GUI_WIDTH - 4 * GAP);
    _content->AddChild(label);
    return label;
}

// Takes the place of the share button, which stays hidden until the box opens. The state changes
// from its default Idle to Waiting, or the box would open by itself after half a second, as a gift
// does.
void DialogUnlock::AddUnlockButton() {
    _buttonUnlock = _earned ? CreateButton(Text("OPEN_FREE")) : CreatePriceButton(_trailInfo->price);
    _buttonUnlock->SetPosition(_buttonAction->position());
    _buttonUnlock->Released.Connect(this, &DialogUnlock::HandleUnlockReleased);
    _content->AddStaticChild(_buttonUnlock);
    _unlockState = DialogUnlockStates::Waiting;
}

// These zeros are the starting values for the tweens in OpenBox and for the fading hint. The share
// button is made invisible as well, since a gift never brings it back.
void DialogUnlock::HideUntilOpened() {
    _headerSpacer->SetScale(0);
    _headerSpacer->SetAlpha(0);
    _headerBackground->SetScale(0);
    _headerBackground->SetAlpha(0);
    _labelTapToContinue->SetAlpha(0);
    _buttonAction->SetScale(0);
    _buttonAction->SetVisible(false);
}

} // namespace gulpo
