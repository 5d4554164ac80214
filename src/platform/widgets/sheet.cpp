/*
 * Builds a modal sheet, slides it in from below the screen and out again. The constructor makes
 * the fixed parts, derived classes append rows to the column, and Enter lays everything out once
 * their constructors are done. The slider carries only the entrance and exit movement, while the
 * body inside it holds the scale and the resting place, so the two do not disturb each other.
 * Close may be called repeatedly, but a sheet leaves once; the scene holds it until the exit tween
 * removes it.
 */
#include "platform/widgets/sheet.h"

#include <algorithm>
#include <cmath>

#include "platform/device/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"

namespace engine {
namespace {

constexpr float MAX_PLATE_WIDTH = 276;
constexpr float SCREEN_MARGIN = 8;
constexpr float SIDE_PADDING = 19;
constexpr float TOP_PADDING = 33;
constexpr float BOTTOM_PADDING = 20;
constexpr float GAP = 7;

constexpr float HEADER_HEIGHT = 48;
constexpr float MIN_HEADER_WIDTH = 164;
constexpr float HEADER_PADDING = 15;
constexpr float HEADER_SIDE_ROOM = 32; // for the close button
constexpr float TITLE_LIFT = 3.5f;
constexpr int TITLE_FONT_SIZE = 250;
constexpr Vec2 CLOSE_BUTTON_INSET{13, 9};

// Seconds.
constexpr float ENTER_TIME = 0.4f;
constexpr float LEAVE_TIME = 0.22f;
constexpr float PEEK_TIME = 0.45f;

// A screen 280 wide gives 264; from 292 on the plate stays at 276.
float PlateWidth() {
    return std::min(Screen::width() - 2 * SCREEN_MARGIN, MAX_PLATE_WIDTH);
}

float EaseIn(float t) {
    return t * t;
}

// Starts at 0 and ends at 1, but rises to about 1.03 at two thirds of the time before it settles.
float EaseOutOvershooting(float t) {
    constexpr float OVERSHOOT = 0.9f;
    const float rest = t - 1;
    return 1 + rest * rest * ((OVERSHOOT + 1) * rest + OVERSHOOT);
}

} // namespace

Sheet::Sheet(std::string_view title, const Options& options)
    : Widget(Screen::size()),
      _options(options),
      _backdrop(Add<Sprite>(AtlasManager::instance().whiteElement())),
      _slider(Add<Widget>(size())),
      _body(_slider->Add<Widget>(size())) {
    _backdrop->SetSize(width(), height());
    _backdrop->SetColor(theme().backdropColor);
    if (options.withMascot) {
        AddMascot();
    }

    // The height stays 0 until LayOut knows the rows. Anchored at its upper edge, the plate then
    // grows downward from the body's origin.
    _plate = _body->AddPlate(theme().sheet, {PlateWidth(), 0});
    _plate->SetAnchorY(1);
    _header = _body->AddPlate(theme().header, {0, HEADER_HEIGHT});
    // Leaves the same room on both sides, so the centred title clears the close button: 276 - 2 *
    // (32 + 15) = 182.
    _title = _body->Add<TextBox>(title, PlateWidth() - 2 * (HEADER_SIDE_ROOM + HEADER_PADDING),
                                 TextBox::Style{TITLE_FONT_SIZE, theme().lightTextColor, TextBox::Fit::OneLine});
    _title->SetY(TITLE_LIFT);

    if (options.dismissible) {
        const auto closeButton = _body->Add<PushButton>(theme().closeIcon);
        closeButton->SetPosition(Vec2(PlateWidth() / 2, 0) - CLOSE_BUTTON_INSET);
        closeButton->Clicked.Connect(this, &Sheet::Close);
    }
    EnableSingleTouch();
    Scene::instance().OverlayBackPressed.Connect(this, &Sheet::HandleBackKey);
}

// It hides behind the plate until the sheet has arrived.
void Sheet::AddMascot() {
    const auto mascot = _body->Add<Container>();
    for (const Theme::Piece& piece : theme().mascot) {
        const auto sprite = mascot->Add<Sprite>(piece.element);
        sprite->SetPosition(piece.position);
        sprite->SetScale(piece.scale);
    }
    mascot->SetY(-theme().mascotHeight);
    // The delay equals the entrance time, so the mascot rises only after the sheet has arrived.
    Tween(*mascot, TweenProperty::Y, 0, PEEK_TIME, {.delay = ENTER_TIME, .ease = EaseOutOvershooting});
}

float Sheet::contentWidth() {
    return PlateWidth() - 2 * SIDE_PADDING;
}

std::shared_ptr<TextBox> Sheet::AppendText(std::string_view text, int fontSize, const Color& color) {
    return Append<TextBox>(text, contentWidth(), TextBox::Style{fontSize, color});
}

std::shared_ptr<PushButton> Sheet::AppendButton(std::string_view text, PushButton::Style style) {
    return Append<PushButton>(text, contentWidth(), style);
}

Sheet::ButtonPair Sheet::AppendButtonPair(std::string_view left, std::string_view right, PushButton::Style style) {
    const auto row = Append<Widget>(Vec2(contentWidth(), PushButton::HeightOf(style)));
    // With a content width of 238 each button is 115.5 wide, and the centres lie 61.25 to either
    // side.
    const float buttonWidth = (contentWidth() - GAP) / 2;
    ButtonPair pair{row->Add<PushButton>(left, buttonWidth, style), row->Add<PushButton>(right, buttonWidth, style)};
    pair.first->SetX(-(buttonWidth + GAP) / 2);
    pair.second->SetX((buttonWidth + GAP) / 2);
    return pair;
}

void Sheet::LayOut() {
    _header->SetWidth(std::max(_title->textWidth() + 2 * HEADER_PADDING, MIN_HEADER_WIDTH));

    // Starts one gap short because the loop adds a gap before each row, the first included. A
    // single row of 40 gets its centre at -53, and the plate becomes 93 high.
    float depth = TOP_PADDING - GAP;
    for (const auto& row : _rows) {
        row->SetY(-(depth + GAP + row->height() / 2));
        depth += GAP + row->height();
    }
    _plate->SetHeight(depth + BOTTOM_PADDING);

    // What stands out above the plate: the mascot, or the upper half of the header, which is
    // centred on the plate's edge.
    const float abovePlate = _options.withMascot ? theme().mascotHeight : HEADER_HEIGHT / 2;
    _body->SetScale(std::min((height() - 2 * SCREEN_MARGIN) / (abovePlate + _plate->height()), 1.0f));
    // Centres plate and protruding part together: a plate of 300 with 24 above it, at scale 1,
    // moves up by 138.
    _body->SetY(std::round((_plate->height() - abovePlate) / 2 * _body->scale()));
}

void Sheet::Enter() {
    // Must wait until here, since the rows are appended by derived constructors, which run after
    // this class's own.
    LayOut();
    Scene::instance().overlayStage().AddChild(*this);
    Scene::instance().CancelTouch();

    SetInert(true);
    _backdrop->SetAlpha(0);
    _slider->SetY(-height());
    Tween(*_backdrop, TweenProperty::Alpha, 1, ENTER_TIME / 2);
    Tween(*_slider, TweenProperty::Y, 0, ENTER_TIME,
          {.ease = EaseOutOvershooting, .onComplete = [this] { SetInert(false); }});
}

void Sheet::Close() {
    if (std::exchange(_closing, true)) {
        return;
    }
    SetInert(true);
    // The back key can close a sheet that is still sliding in. Its entrance tween would otherwise
    // go on moving the slider against the exit.
    CancelTweens(*_slider);
    Tween(*_backdrop, TweenProperty::Alpha, 0, LEAVE_TIME);
    Tween(*_slider, TweenProperty::Y, -height(), LEAVE_TIME,
          {.ease = EaseIn, .onComplete = [this] { RemoveFromContainer(); }});
    OnClose.Emit();
}

// Older sheets hear of the key first, so one press never closes two.
void Sheet::HandleBackKey() {
    // The older sheet finds a newer one in front and ignores the press. If the newer one heard it
    // first, it would already count as closing, and the older one would close as well.
    if (_options.dismissible && IsFrontmost()) {
        Close();
    }
}

bool Sheet::IsFrontmost() const {
    const Sheet* frontmost = nullptr;
    for (const auto& node : Scene::instance().overlayStage().children()) {
        // The last match wins, as later children lie in front. Sheets on their way out are
        // skipped, so the one beneath can take the next press.
        if (const auto* sheet = dynamic_cast<const Sheet*>(node.get()); sheet && !sheet->_closing) {
            frontmost = sheet;
        }
    }
    return frontmost == this;
}

} // namespace engine
