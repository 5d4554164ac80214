#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/signal.h"
#include "platform/scene/container.h"
#include "platform/scene/sprite.h"

namespace engine {

class Label;

/// A sprite that can be pressed. It takes touches at alpha 0, but not while it is invisible or at scale 0.
class Button : public Container {
public:
    Signal<Button&> Pressed;

    /// The finger came up on the button, or near it. `isTouchDown` is false again by then.
    Signal<Button&> Released;

    /// The finger came up elsewhere, or the touch was canceled.
    Signal<Button&> ReleasedOutside;

    explicit Button(std::string_view upElement);

    /// An empty `overElement` or `clickSound` means none. The over element shows while the finger that pressed the
    /// button has slid off it.
    Button(std::string_view upElement, std::string_view downElement, std::string_view overElement,
           std::string clickSound);

    Sprite& sprite() const { return *_sprite; }

    /// Gives the button one element for all of its states.
    void SetElement(std::string_view elementName);

    /// Without these, the button leaves its sprite's colour alone.
    void SetColors(const Color& up, const Color& down);

    /// A bitmap label in the middle of the button, replacing any earlier one.
    virtual Label& AddLabel(std::string_view fontName, std::string_view text, const Color& color);
    Label* label() const { return _label.get(); }

    float anchorX() const { return _sprite->anchorX(); }
    float anchorY() const { return _sprite->anchorY(); }
    void SetAnchor(float x, float y);

    /// Where it can be touched, in local space. Until one is set, that is its sprite as drawn.
    Rect hitRect() const;
    void SetHitRect(const Rect& rect) { _hitRect = rect; }
    void ExpandHitRect(float margin) { SetHitRect(hitRect().Expanded(margin)); }

    /// A disabled button lets touches through to what lies behind it.
    bool isEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    /// A finger has pressed the button and is still on it.
    bool isTouchDown() const { return _state == State::Down; }

    bool HandleSingleTouchBegan(const Touch& touch) override;
    void HandleSingleTouchMoved(const Touch& touch) override;
    void HandleSingleTouchEnded(const Touch& touch) override;
    void HandleSingleTouchCanceled(const Touch& touch) override;

private:
    enum class State { Up, Down, SlidOff };

    struct Colors {
        Color up;
        Color down;
    };

    void SetState(State state);
    bool IsNear(const Touch& touch) const;
    void EndPress(const Signal<Button&>& signal);
    void PlaceLabel();

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Label> _label;
    const AtlasElement* _upElement;
    const AtlasElement* _downElement;
    const AtlasElement* _overElement;
    std::string _clickSound;
    std::optional<Colors> _colors;
    std::optional<Rect> _hitRect;
    State _state = State::Up;
    bool _enabled = true;
};

} // namespace engine
