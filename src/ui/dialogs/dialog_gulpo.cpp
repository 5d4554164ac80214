/*
 * Gives the plain dialog its fonts, colours, spacing and plates, and makes the widgets that go
 * into it. Most of the work is passed on to `Dialog` and `QVButton` with values from `Defines`.
 * The decorations are measured from content that is already laid out, so they come after
 * `EndContent`; the close button also looks at whether a plate exists. The `Create` functions for
 * labels, buttons and dummies return loose widgets, while the check box and the line are added to
 * a spacer right away.
 */
#include "ui/dialogs/dialog_gulpo.h"

#include <utility>

#include "core/text/defines.h"
#include "platform/device/screen.h"
#include "ui/layout/effects.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;
constexpr engine::Insets HEADER_INSETS{.top = 0, .right = 20, .bottom = 0, .left = 20};
constexpr engine::Vec2 BADGE_OFFSET{0, 2};
constexpr float CLOSE_BUTTON_SLACK = 3;

/// From the corner of the screen to the centre of the close button, in sizes of the button.
constexpr float CLOSE_BUTTON_SCREEN_INSET = 0.8f;

} // namespace

// At this speed an animation takes about 0.29 seconds. The darkener's colour and alpha are read
// when `Show` makes it, so a subclass can still replace them in its own constructor.
DialogGulpo::DialogGulpo(std::string id) : Dialog(std::move(id)) {
    animationSpeed = 3.5f;
    _darkenColor = engine::ColorFromHex(0x009E2A);
    _darkenAlpha = 0.75f;
}

void DialogGulpo::StartContent() {
    // The negative top margin lets the header stick out of the plate.
    StartContent(2 * GAP, -3 * GAP, 3 * GAP, 4 * GAP, 4 * GAP);
}

std::shared_ptr<QVLabel> DialogGulpo::AddHeader(std::string_view text, float maxWidth) {
    return AddHeader(Defines::font, Defines::headerFontSize, text, Defines::headerTextColor, maxWidth);
}

// Call it before `AddHeaderbackground`, which measures the header once and does not follow a later
// change.
void DialogGulpo::ResizeHeaderToWidth(float maxWidth) {
    Effects::ScaleToFitWidth(*_headerSpacer, maxWidth);
}

void DialogGulpo::EndContent(DialogModes mode) {
    if (_header) {
        _header->SetY(Defines::headerOffsetY);
    }
    // The qualified call runs the base version even if a subclass overrides the `EndContent`
    // without parameters.
    Dialog::EndContent();
    if (mode != DialogModes::Fullscreen) {
        AddDialogBackground();
    }
    if (mode == DialogModes::FixedSize) {
        // The extra gaps keep the plate off the screen's edges: content exactly as wide as the
        // screen is still scaled down a little.
        FitToScreen(_content->width() + 2 * GAP, _content->height() + 4 * GAP);
    }
}

void DialogGulpo::AddDialogBackground() {
    AddDialogBackground("Dialog");
}

float DialogGulpo::HeaderPlateWidth() const {
    // The row may have been shrunk to fit, so its scale counts here: 200 wide at a scale of 0.5
    // gives 100 plus the gaps. The height of the plate ignores that scale.
    return _headerSpacer->width() * _headerSpacer->scale() + 6 * GAP;
}

float DialogGulpo::HeaderPlateHeight() const {
    return _header->height() + 4 * GAP;
}

void DialogGulpo::AddHeaderbackground() {
    _headerBackground =
        _content->AddStatic<engine::SliceSprite>("Header", HeaderPlateWidth(), HeaderPlateHeight(), HEADER_INSETS);
    // The position is final only once `EndContent` has laid the column out.
    _headerBackground->SetPosition(_headerSpacer->position());
    _headerBackground->MoveBehind(*_headerSpacer);
}

void DialogGulpo::AddCornerCloseButton(bool inRightCorner) {
    _buttonClose = _content->AddStatic<QVButton>("Button_Close");
    _buttonClose->ExpandHitRect(CLOSE_BUTTON_SLACK);
    _buttonClose->data = "Close";

    const engine::Vec2 size(_buttonClose->sprite().width(), _buttonClose->sprite().height());
    // With a plate, the button's outer edges meet the plate's: 400 by 300 and a button of 40 by 40
    // give (180, 130). Without one, the screen's corner counts: 480 by 800 gives (208, 368). A
    // plate added after this call would not move the button.
    const engine::Vec2 corner =
        _dialogBackground ? (engine::Vec2(_dialogBackground->width(), _dialogBackground->height()) - size) / 2.0f
                          : engine::Screen::size() / 2.0f - CLOSE_BUTTON_SCREEN_INSET * size;
    _buttonClose->SetPosition(inRightCorner ? corner.x : -corner.x, corner.y);
}

std::shared_ptr<QVLabel> DialogGulpo::CreateLabel(std::string_view text) {
    return CreateLabel(text, Defines::textFontSize);
}

std::shared_ptr<QVLabel> DialogGulpo::CreateLabel(std::string_view text, int fontSize) {
    auto label = std::make_shared<QVLabel>(Defines::font, text, fontSize);
    label->SetColor(Defines::textColor);
    return label;
}

std::shared_ptr<QVLabel> DialogGulpo::CreateParagraph(std::string_view text, int fontSize, float width) {
    auto label = CreateLabel(text, fontSize);
    label->SetLineSpacing(Defines::lineSpacing);
    label->FitToWidth(width);
    return label;
}

std::shared_ptr<QVButton> DialogGulpo::CreateButton(std::string_view text) {
    return QVButton::CreateWithLabel("Button", Defines::font, Defines::buttonFontSize, Defines::buttonTextColor, text,
                                     Defines::buttonTextOffset, true, QVButton::DEFAULT_INNER_PADDING);
}

std::shared_ptr<QVButton> DialogGulpo::CreateButtonWithBadge(std::string_view text, std::string_view badgeElementName,
                                                             float spacing) {
    return QVButton::CreateWithLabelAndBadge("Button", Defines::font, Defines::buttonFontSize, Defines::buttonTextColor,
                                             text, badgeElementName, Defines::buttonTextOffset, BADGE_OFFSET, spacing);
}

std::shared_ptr<engine::Sprite> DialogGulpo::CreateDummy(float height) {
    auto dummy = std::make_shared<engine::Sprite>("Blank");
    dummy->SetHeight(height);
    dummy->SetAlpha(0);
    return dummy;
}

std::shared_ptr<QVButton> DialogGulpo::CreateCheckBox(std::string_view text, std::string_view elementName,
                                                      FSpacer& spacer, int textFontSize) {
    return CreateCheckBox(text, textFontSize, elementName, FSpacerType::Horizontal, spacer);
}

std::shared_ptr<QVButton> DialogGulpo::CreateCheckBox(std::string_view text, int textSize, std::string_view elementName,
                                                      FSpacerType spacerType, FSpacer& spacer) {
    const auto group = spacer.Add<FSpacer>(spacerType);
    if (!text.empty()) {
        group->SetSpacing(2 * GAP);
        group->AddChild(CreateLabel(text, textSize));
    }
    auto button = group->Add<QVButton>(elementName);
    // Only the group is laid out here. The outer `spacer` still has to be, which `EndContent` does
    // for the content column.
    group->UpdatePositions();
    return button;
}

std::shared_ptr<engine::Sprite> DialogGulpo::AddLine(float length) {
    return AddLine(length, *_content);
}

std::shared_ptr<engine::Sprite> DialogGulpo::AddLine(float length, FSpacer& spacer) {
    auto line = spacer.Add<engine::Sprite>("Line");
    line->SetWidth(length);
    return line;
}

} // namespace gulpo
