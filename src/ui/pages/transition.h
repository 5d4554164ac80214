#pragma once

#include <memory>

#include "platform/scene/sprite.h"
#include "platform/scene/stage.h"
#include "ui/pages/page.h"

namespace gulpo {

/// The change from one page to the next. The owner puts it on a stage above the pages, calls `Update` every frame and
/// drops it once it is `done`.
class Transition : public engine::Container {
public:
    /// `fromPage` is null for the first page.
    Transition(std::shared_ptr<Page> fromPage, std::shared_ptr<Page> toPage);

    /// Advances the progress, and fades whatever the transition holds in and out over a second.
    virtual void Update(float time);

    /// Seconds since the start.
    float progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }

    bool done() const { return _done; }

    /// Null once the old page has left.
    Page* pageFrom() const { return _fromPage.get(); }

    /// The stage that receives the new page; the scene's default stage until another is set.
    engine::Stage* addToStage() const { return _addToStage; }
    void SetAddToStage(engine::Stage* stage) { _addToStage = stage; }

protected:
    Page& pageTo() const { return *_toPage; }

    void RetireOldPage();
    void SwapPages();
    void Finish();

private:
    std::shared_ptr<Page> _fromPage;
    std::shared_ptr<Page> _toPage;
    engine::Stage* _addToStage;
    float _progress = 0;
    bool _done = false;
};

/// Swaps the pages in its first update.
class TransitionInstant final : public Transition {
public:
    using Transition::Transition;

    void Update(float time) override;
};

/// Fades to a colour and back within a second, and swaps the pages while they are covered.
class TransitionCrossFade final : public Transition {
public:
    TransitionCrossFade(std::shared_ptr<Page> fromPage, std::shared_ptr<Page> toPage, const engine::Color& color);

    void Update(float time) override;

private:
    std::shared_ptr<engine::Sprite> _overlay;
};

} // namespace gulpo
