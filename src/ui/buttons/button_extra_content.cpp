/*
 * Fills a banner with the labels, diamond and icon that its kind calls for. AddContent creates the
 * row, lets the small Add methods append to it from left to right, and then positions it, so the
 * order of the calls is the order on screen. The phrase is kept in _text for later updates, while
 * the shine and the icon are added to the banner itself and not to the row.
 */
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "services/gifts/free_gift_manager.h"
#include "ui/buttons/button_extra.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

constexpr float DIAMOND_SCALE = 0.6f;
constexpr float GAP_BEFORE_ICON = 10;

} // namespace

void ButtonExtra::AddContent(int amount) {
    _content = std::make_shared<FSpacer>(FSpacerType::Horizontal);
    _content->SetSpacing(2 * Defines::GUI_SPACING);
    _content->SetMargins(Defines::GUI_SPACING, Defines::GUI_SPACING, 0, 0);

    switch (_buttonExtraType) {
    case ButtonExtraTypes::None:
        break;
    case ButtonExtraTypes::WatchVideo:
        AddText("FREE");
        AddDiamond();
        AddIcon("Banner_Watch");
        break;
    case ButtonExtraTypes::VideoReward:
        AddAmountAndText(amount, "EARNED");
        break;
    case ButtonExtraTypes::Unlock:
        AddOffer("NEW_TRAIL", "Banner_Gift");
        break;
    case ButtonExtraTypes::Facebook:
        AddOffer("LIKE", "Banner_Facebook");
        break;
    case ButtonExtraTypes::Rate:
        AddOffer("RATE", "Banner_Rate");
        break;
    case ButtonExtraTypes::FreeGift:
        AddOffer("FREE_GIFT", "Banner_Gift");
        break;
    case ButtonExtraTypes::NextFreeGift:
        // Stored in _text because Update rewrites this label each frame for this kind, without a
        // null check.
        _text = AddLabel(NextGiftText(), Defines::buttonFontSize);
        break;
    case ButtonExtraTypes::ToGo:
        AddAmountAndText(amount, "TO_GO");
        break;
    case ButtonExtraTypes::ShareWithReward:
        AddOffer("SHARE", "Banner_Share");
        break;
    }
    _content->UpdatePositions();
    AddStaticChild(_content);
}

void ButtonExtra::AddOffer(std::string_view textKey, std::string_view iconElement) {
    AddText(textKey);
    AddIcon(iconElement);
}

// The order follows the language's grammar.
void ButtonExtra::AddAmountAndText(int amount, std::string_view textKey) {
    // For an amount of 50, Spanish gives phrase, 50, diamond; Japanese, for ToGo alone, gives
    // phrase, diamond, colon, 50; anything else gives 50, diamond, phrase.
    const std::string& language = TextManager::GetInstance().language();
    if (language == "Spanish") {
        AddText(textKey);
        AddAmount(amount);
        AddDiamond();
    } else if (language == "Japanese" && _buttonExtraType == ButtonExtraTypes::ToGo) {
        AddText(textKey);
        AddDiamond();
        AddLabel("：", Defines::buttonExtraFontSize);
        AddAmount(amount);
    } else {
        AddAmount(amount);
        AddDiamond();
        AddText(textKey);
    }
}

void ButtonExtra::AddAmount(int amount) {
    // The number's label is not stored, so text() and the colour and scale reset in Update reach
    // the phrase alone.
    AddLabel(std::to_string(amount), Defines::buttonExtraFontSize);
}

void ButtonExtra::AddText(std::string_view textKey) {
    _text = AddLabel(Text(textKey), Defines::buttonExtraFontSize);
}

std::shared_ptr<QVLabel> ButtonExtra::AddLabel(std::string_view text, int fontSize) {
    auto label = _content->Add<QVLabel>(Defines::font, text, fontSize);
    label->SetColor(Defines::textColor);
    return label;
}

void ButtonExtra::AddDiamond() {
    _content->Add<engine::Sprite>("Diamond")->SetScale(DIAMOND_SCALE);
}

void ButtonExtra::AddIcon(std::string_view element) {
    // An invisible spacer ends the row and keeps 10 units free towards the icon. For that, AddIcon
    // has to come after the other parts.
    const auto gap = _content->Add<engine::Sprite>("Empty");
    gap->SetWidth(GAP_BEFORE_ICON);
    gap->SetVisible(false);

    _shine = AddStatic<engine::Sprite>("Shine");
    // Takes its height from the banner, which must therefore exist before AddContent runs. The
    // shine stays transparent until UpdateShine starts a sweep.
    _shine->SetHeight(_banner->height());
    _shine->SetAlpha(0);
    _icon = AddStatic<engine::Sprite>(element);
}

std::string ButtonExtra::NextGiftText() {
    return Text("NEXT_GIFT_IN", FreeGiftManager::instance().GetTimeUntilNextGift());
}

} // namespace gulpo
