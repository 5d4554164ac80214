#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/signal.h"
#include "platform/scene/slice_sprite.h"
#include "ui/layout/f_spacer.h"
#include "ui/text/qv_label.h"

namespace gulpo {

enum class DialogStates { Opening, Idle, Closing };

/// A slide to the left or right is named after the side where the dialog is out of sight; `SlideUp` rises from below
/// and sinks back, and `SlideDown` does so from above.
enum class DialogAnimations { None, Instant, SlideLeft, SlideRight, SlideUp, SlideDown, GrowShrink, GrowShrinkAlpha };

/// A column of content over a backdrop that swallows touches. While it is shown, the back key hides it.
///
/// The owner makes it, calls `Show`, adds it to a container and connects to `DialogClosed`; in that handler it reads
/// the result and removes the dialog.
class Dialog : public engine::Container {
public:
    using DialogEventHandler = engine::Signal<Dialog&>;

    /// By convention the name of the class. Owners tell dialogs apart by it.
    std::string dialogId;

    /// Animations per second.
    float animationSpeed = 2.5f;

    /// Raised when the animation has ended. An instant `Show` raises nothing.
    DialogEventHandler DialogOpened;
    DialogEventHandler DialogClosed;

    explicit Dialog(std::string id);
    ~Dialog() override;

    void StartContent(float spacing, float marginTop, float marginBottom, float marginLeft, float marginRight);
    std::shared_ptr<QVLabel> AddHeader(engine::Font* font, int fontSize, std::string_view text,
                                       const engine::Color& color, float maxWidth);

    /// A vertical gap in the content, or in another column.
    std::shared_ptr<engine::Sprite> AddDummy(float height);
    static std::shared_ptr<engine::Sprite> AddDummy(float height, FSpacer& spacer);

    /// Lays the content out.
    virtual void EndContent();

    /// A plate behind everything, as big as the laid-out content.
    void AddDialogBackground(std::string_view elementName);

    /// Scales the dialog down until something of that size fits on the screen.
    void FitToScreen(float width, float height);

    virtual void Show(DialogAnimations animation);

    /// From here on the dialog's buttons do nothing, and so does another `Hide`.
    virtual void Hide(DialogAnimations animation);
    bool isClosing() const { return _state == DialogStates::Closing; }

    /// Hooks for subclasses, which the dialog itself neither fills in nor calls.
    virtual void Close() {}
    virtual void StartShow() {}
    virtual void StartRemove() {}

    DialogStates state() const { return _state; }

    /// The `data` of the button that closed the dialog; empty when none did.
    const std::string& lastPressedButtonData() const { return _lastPressedButtonData; }

    /// The height of the plate.
    float height() const { return _height; }

    /// Takes effect at the next `Show`.
    bool darkenBackground() const { return _darkenBackground; }
    void SetDarkenBackground(bool darken) { _darkenBackground = darken; }

protected:
    /// Runs every frame on a stage. Overrides of these four call the base.
    virtual void HandleUpdate();
    virtual void Opened();
    virtual void Closed();
    void HandleRemovedFromStage() override;

    DialogStates _state = DialogStates::Idle;
    std::string _lastPressedButtonData;
    float _width = 0;
    float _height = 0;

    bool _darkenBackground = true;
    bool _darkenConsumesClicks = true;
    engine::Color _darkenColor = engine::BLACK;
    float _darkenAlpha = 0.8f;

    /// The backdrop, from `Show` until the dialog has closed. A subclass may move it to another stage.
    std::shared_ptr<engine::Node> _darkener;

    std::shared_ptr<engine::SliceSprite> _dialogBackground;
    std::shared_ptr<engine::SliceSprite> _headerBackground;
    std::shared_ptr<FSpacer> _headerSpacer;
    std::shared_ptr<QVLabel> _header;
    std::shared_ptr<FSpacer> _content;

private:
    void TakeBackKey(DialogAnimations hideAnimation);
    void ReleaseBackKey();
    void AddDarkener(float alpha);
    void RemoveDarkener();
    void StartAnimation(DialogAnimations animation, DialogStates state);
    void ComeToRest();
    void Animate();
    void Slide(engine::Vec2 offScreenOffset);
    void FinishAnimation();

    /// The value between `hidden` and `shown` after that much of the animation, whichever way it runs.
    float Between(float hidden, float shown, float amount) const;

    DialogAnimations _animation = DialogAnimations::None;
    float _progress = 0;
    std::optional<int> _backKeyTicket;

    // How the dialog stood when the animation started.
    engine::Vec2 _basePosition;
    float _baseScale = 0;
    float _baseAlpha = 0;
};

} // namespace gulpo
