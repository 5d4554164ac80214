/*
 * Lays out the track dots by moving the ones already on the layer, adding another only when they
 * run out, and returning the surplus to the pool afterwards.
 */
#include "gameplay/gizmos/dots.h"

namespace gulpo {

Dot::Dot() : Sprite("Dot") {
    SetColor(engine::BLACK);
    SetAlpha(0.2f);
}

Dots::Dots() : _dots(PREFILL) {}

void Dots::PositionDot(engine::Vec2 pos) {
    if (_nrOfDots == _dots.objects().size()) {
        dotLayer->AddChild(_dots.GetObject());
    }
    _dots.objects()[_nrOfDots++]->SetPosition(pos);
}

void Dots::EndPositioningDots() {
    while (_dots.objects().size() > _nrOfDots) {
        // The dots placed in this frame fill the front of the list, so the surplus is at the back.
        Dot& dot = *_dots.objects().back();
        dot.RemoveFromContainer();
        _dots.PutObject(dot);
    }
}

} // namespace gulpo
