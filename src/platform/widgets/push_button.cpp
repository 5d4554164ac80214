/*
 * Builds a button from two layers: a face that shows a plate with a label, or an icon, and an
 * unseen Button that takes the touches. The touch layer passes its release on as Clicked, and its
 * state sets the scale of the face on updates.
 */
#include "platform/widgets/push_button.h"

#include "platform/scene/button.h"

namespace engine {
namespace {

constexpr float PRIMARY_HEIGHT = 40;
constexpr float QUIET_HEIGHT = 28;
constexpr int PRIMARY_FONT_SIZE = 210;
constexpr int QUIET_FONT_SIZE = 165;
constexpr float LABEL_PADDING = 9;
constexpr float TOUCH_MARGIN = 2;
constexpr float HELD_SCALE = 0.93f;

/// The primary plate has a lip along its lower edge.
constexpr float PRIMARY_LABEL_LIFT = 3;
constexpr float QUIET_LABEL_LIFT = 1;

} // namespace

float PushButton::HeightOf(Style style) {
    return style == Style::Primary ? PRIMARY_HEIGHT : QUIET_HEIGHT;
}

PushButton::PushButton(std::string_view text, float width, Style style)
    : Widget({width, HeightOf(style)}), _face(Add<Widget>(size())) {
    const int fontSize = style == Style::Primary ? PRIMARY_FONT_SIZE : QUIET_FONT_SIZE;
    // The padding is taken from both sides, so a width of 100 leaves 82 for the text.
    _label = _face->Add<TextBox>(text, width - 2 * LABEL_PADDING,
                                 TextBox::Style{fontSize, theme().textColor, TextBox::Fit::OneLine});
    SetStyle(style);
    AddTouchArea(theme().button.element);
}

PushButton::PushButton(std::string_view iconElement)
    : Widget(GetElement(iconElement).sourceSize), _face(Add<Widget>(size())) {
    _face->Add<Sprite>(iconElement);
    AddTouchArea(iconElement);
}

// Only for a button with text, since one made from an icon has no label. The size and font stay as
// the constructor chose them, even if the new style has another height.
void PushButton::SetStyle(Style style) {
    if (_plate) {
        _plate->RemoveFromContainer();
    }
    const Color& tint = style == Style::Selected ? theme().selectedColor : theme().panelColor;
    _plate = style == Style::Primary ? _face->AddPlate(theme().button, size())
                                     : _face->AddPlate(theme().panel, size(), tint);
    // The new plate is added after the label and would otherwise cover it.
    _plate->MoveToBack();
    _label->SetColor(style == Style::Quiet ? theme().textColor : theme().lightTextColor);
    _label->SetY(style == Style::Primary ? PRIMARY_LABEL_LIFT : QUIET_LABEL_LIFT);
}

// Apart from the face, so that it keeps its size while that shrinks.
void PushButton::AddTouchArea(std::string_view element) {
    Button& area = *Add<Button>(element, element, "", theme().clickSound);
    // The Button needs an element, but only its touches are wanted; the face does the drawing.
    area.sprite().SetVisible(false);
    area.SetHitRect(bounds().Expanded(TOUCH_MARGIN));
    area.Released.Connect(this, [this] { Clicked.Emit(); });
    ListenForUpdate([this, &area] { _face->SetScale(area.isTouchDown() ? HELD_SCALE : 1); });
}

} // namespace engine
