#include "screens/page/screen_border.h"

#include <array>
#include <cmath>

#include "core/math/qv_math.h"
#include "platform/device/screen.h"
#include "ui/sprites/f_sub_sprite.h"

namespace gulpo {
namespace {

using engine::Screen;

constexpr engine::Color RED{1, 0, 0, 1};
constexpr float THICKNESS = 0.15f; // of the screen's width
constexpr float PULSES_PER_SECOND = 10;

/// A third of the frame along one axis: an edge, or the stretch between two edges.
struct Band {
    float start; // in the element, as fractions
    float length;
    float anchor; // also its place on the screen
    bool isEdge;
};
constexpr std::array<Band, 3> BANDS{{{0, 0.1f, 0, true}, {0.1f, 0.8f, 0.5f, false}, {0.9f, 0.1f, 1, true}}};

} // namespace

ScreenBorder::ScreenBorder() {
    CreateBorder();
    SetBorderColor(RED, 0.2f);
    SetVisible(false);
}

void ScreenBorder::CreateBorder() {
    const float thickness = THICKNESS * Screen::width();
    const auto extent = [thickness](const Band& band, float whole) {
        return band.isEdge ? thickness : whole - 2 * thickness;
    };
    for (const Band& row : BANDS) {
        for (const Band& column : BANDS) {
            if (row.isEdge || column.isEdge) {
                const auto piece =
                    Add<FSubSprite>("Border", engine::Rect{column.start, row.start, column.length, row.length});
                piece->SetSize(extent(column, Screen::width()), extent(row, Screen::height()));
                piece->SetAnchor(column.anchor, row.anchor);
                piece->SetPosition((piece->anchor() - 0.5f) * Screen::size());
            }
        }
    }
}

void ScreenBorder::SetBorderColor(const engine::Color& color, float alpha) {
    for (const auto& piece : children()) {
        static_cast<FSubSprite&>(*piece).SetColor(color);
    }
    SetAlpha(alpha);
}

void ScreenBorder::Hide() {
    SetAlpha(0); // until its next pulse
    SetVisible(false);
}

void ScreenBorder::Pulse(float time) {
    _borderProgress += PULSES_PER_SECOND * time;
    SetAlpha(0.4f + 0.2f * std::cos(QVMath::TWO_PI * _borderProgress));
}

} // namespace gulpo
