/*
 * Owns the stages, the cameras and the overlay, and drives them in two steps. `Update` hands out
 * touches, then runs the listener phases and the tweens; `Draw` refills one batch, camera by
 * camera in order of depth, with the overlay last if wanted. Each stage is entered into itself, so
 * children added to it later come on stage at once. Removed nodes stay owned here until they are
 * released.
 */
#include "platform/scene/scene.h"

#include <utility>

#include "platform/device/screen.h"
#include "platform/render/batch.h"
#include "platform/render/canvas.h"
#include "platform/runtime/process_state.h"
#include "platform/runtime/time.h"
#include "platform/scene/tween.h"
#include "platform/text/font.h"

namespace engine {
namespace {

constexpr std::size_t USUAL_REMOVALS_PER_FRAME = 1024;

void DrawStage(Batch& batch, const Camera& camera, Stage& stage) {
    if (stage.isVisible()) {
        batch.SetClip(camera.viewport);
        stage.Draw({batch, Compose(camera.viewMatrix(), stage.localMatrix()), stage.alpha()});
    }
}

} // namespace

Scene& Scene::instance() {
    return Singleton<Scene>::Get();
}

Scene::Scene() : _overlayStage(std::make_shared<Stage>("overlay")), _batch(std::make_unique<Batch>()) {
    _removedNodes.reserve(USUAL_REMOVALS_PER_FRAME);
    _overlayStage->EnterStage(*_overlayStage);
    AddStage("default");
    AddCamera("Main Camera").clears = true;
}

Scene::~Scene() = default;

Stage& Scene::AddStage(std::string name) {
    Stage& stage = *_stages.emplace_back(std::make_shared<Stage>(std::move(name)));
    stage.EnterStage(stage);
    return stage;
}

Camera& Scene::AddCamera(std::string name) {
    Camera& added = *_cameras.emplace_back(std::make_unique<Camera>());
    added.name = std::move(name);
    return added;
}

void Scene::OfferBackKeyToOverlay() {
    if (Input::instance().backKeyReleased() && !_overlayStage->children().empty()) {
        Input::instance().ConsumeBackKey();
        OverlayBackPressed.Emit();
    }
}

void Scene::Update() {
    _touchDispatcher.Update(*this);
    listeners(FramePhase::PreUpdate).Run();
    listeners(FramePhase::Update).Run();
    AdvanceTweens(Time::deltaTime());
    listeners(FramePhase::LateUpdate).Run();
}

// Depths may change at any time and there are only a few cameras, so this searches instead of keeping them sorted.
const Camera* Scene::NextCamera(const Camera* previous) const {
    const Camera* next = nullptr;
    bool pastPrevious = false;
    for (const auto& camera : _cameras) {
        // Cameras of equal depth go in list order. With A, B, C at depths 0, 1, 0 the order is A,
        // C, B: after A, C ties and lies past it; after C, the tie with A fails because the loop
        // has not reached C yet.
        const bool later =
            !previous || camera->depth > previous->depth || (camera->depth == previous->depth && pastPrevious);
        if (camera->enabled && later && (!next || camera->depth < next->depth)) {
            next = camera.get();
        }
        pastPrevious = pastPrevious || camera.get() == previous;
    }
    return next;
}

void Scene::VisitStages(const std::function<void(const Camera&, Stage&)>& visit) const {
    for (const Camera* camera = NextCamera(nullptr); camera; camera = NextCamera(camera)) {
        for (const auto& stage : _stages) {
            if (camera->Sees(stage->layer())) {
                visit(*camera, *stage);
            }
        }
    }
}

const Batch& Scene::Draw(Overlay overlay) {
    const int fontRebuilds = Font::rebuildCount();
    FillBatch(overlay);
    if (Font::rebuildCount() != fontRebuilds) {
        FillBatch(overlay); // the letters drawn before the rebuild point at glyphs that are gone
    }
    return *_batch;
}

void Scene::FillBatch(Overlay overlay) {
    _batch->Clear(BLACK);
    const Camera* current = nullptr;
    VisitStages([this, &current](const Camera& camera, Stage& stage) {
        // `exchange` returns the camera of the visit before, so a camera that sees several stages
        // clears once, ahead of its first. One that sees no stage is not visited, so it does not
        // clear either.
        if (std::exchange(current, &camera) != &camera && camera.clears) {
            _batch->Clear(camera.backgroundColor, camera.viewport);
        }
        DrawStage(*_batch, camera, stage);
    });
    if (overlay == Overlay::Drawn) {
        // A default camera fills the screen and shifts nothing, (0.5 - 0.5) * size - 0 = 0, so the
        // overlay stays put when other cameras scroll.
        DrawStage(*_batch, Camera{}, *_overlayStage);
    }
}

void Scene::KeepUntilEndOfFrame(std::shared_ptr<Node> node) {
    _removedNodes.push_back(std::move(node));
}

void Scene::ReleaseRemovedNodes() {
    // One at a time, since a destructor may remove more.
    while (!_removedNodes.empty()) {
        // The node dies at the end of this pass, after the pop, so a destructor that removes more
        // nodes finds the list consistent.
        const std::shared_ptr<Node> last = std::move(_removedNodes.back());
        _removedNodes.pop_back();
    }
}

void Scene::Clear() {
    _overlayStage->RemoveAllChildren();
    for (const auto& stage : _stages) {
        stage->RemoveAllChildren();
    }
    // Until here the removed nodes have merely moved to the kept list; this lets go of them.
    ReleaseRemovedNodes();
}

} // namespace engine
