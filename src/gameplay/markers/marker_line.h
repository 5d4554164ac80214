#pragma once

#include <array>
#include <memory>

#include "core/text/defines.h"
#include "gameplay/gizmos/gizmo.h"
#include "gameplay/markers/line_listener.h"
#include "platform/scene/sprite.h"

namespace gulpo {

class FSpacer;

/// A labelled line across the track. It runs through the rainbow until it is passed, then waggles and turns grey.
class MarkerLine : public Gizmo {
public:
    void Update() final;

protected:
    MarkerLine(GizmoTypes gizmoType, float gap);

    /// Puts the label between the two halves of the line. For the constructor of each kind.
    void AddLabel(std::shared_ptr<engine::Node> label);

    /// Lays the line out around its label, and makes it one that is neither seen nor passed yet.
    void SetupLine(float y, LineListener& game);

    /// Gives a label or a sprite the look of a shadow.
    template <class Shape>
    static void MakeShadow(Shape& shadow) {
        shadow.SetColor(Defines::shadowColor);
        shadow.SetAlpha(Defines::shadowAlpha);
    }
    static void PlaceShadow(engine::Node& shadow, const engine::Node& original);

    FSpacer& row() const { return *_spacer; }

    /// Tells the game, if it is to count as passed now.
    virtual bool TryPass(LineListener& game) = 0;
    virtual void HandleEnteredScreen(LineListener& /*game*/) {}
    virtual void SetLabelColor(const engine::Color& color) = 0;

private:
    /// Everything that a set-up starts afresh.
    struct State {
        bool visible = false;
        bool passed = false;

        float hue = 0; // in turns
        float saturation = 0.7f;
        float luminance = 0.75f;

        float waggleProgress = 0;
        float waggleRadius = 10;
    };

    void UpdateWaggle(float time);
    void UpdateColor(float time);

    LineListener* _game = nullptr;
    std::shared_ptr<FSpacer> _spacer;

    /// Left and right.
    std::array<std::shared_ptr<engine::Sprite>, 2> _lines;
    std::array<std::shared_ptr<engine::Sprite>, 2> _lineShadows;

    State _state;
};

} // namespace gulpo
