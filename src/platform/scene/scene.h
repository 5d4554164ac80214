#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/signal.h"
#include "platform/scene/camera.h"
#include "platform/scene/frame_listeners.h"
#include "platform/scene/stage.h"
#include "platform/scene/touch_dispatcher.h"

namespace engine {

class Batch;

/// All that is on screen: the stages, the cameras that draw them, and the per-frame steps of their nodes.
class Scene {
public:
    static Scene& instance();

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// A new stage in front of the earlier ones. It lives as long as the scene.
    Stage& AddStage(std::string name);

    /// Behind all others, on layer 0.
    Stage& defaultStage() const { return *_stages.front(); }

    /// For modal sheets: drawn above every camera, left out of screenshots that the game takes, and touched even while
    /// touch input is off.
    Stage& overlayStage() const { return *_overlayStage; }

    /// The scene's own camera: depth 0, clearing to black. It is the one that scrolls.
    Camera& camera() const { return *_cameras.front(); }
    Camera& AddCamera(std::string name);

    /// Switching it off cancels the touch that a node holds.
    bool isTouchEnabled() const { return _touchEnabled; }
    void SetTouchEnabled(bool enabled) { _touchEnabled = enabled; }

    /// For whatever covers the screen: a button that is being held must not act from behind it.
    void CancelTouch() { _touchDispatcher.Cancel(); }

    /// While anything is on the overlay stage, the back key raises this instead of reaching the game.
    Signal<> OverlayBackPressed;
    void OfferBackKeyToOverlay();

    /// Touches, pre-update, update, tweens, late update.
    void Update();

    /// Calls `visit(camera, stage)` in drawing order, for every stage but the overlay.
    void VisitStages(const std::function<void(const Camera&, Stage&)>& visit) const;

    enum class Overlay { Drawn, LeftOut };

    /// The frame as vertices and draw calls, valid until the next call.
    const Batch& Draw(Overlay overlay = Overlay::Drawn);

    /// Keeps a removed node alive until `ReleaseRemovedNodes`, at the end of the frame.
    void KeepUntilEndOfFrame(std::shared_ptr<Node> node);
    void ReleaseRemovedNodes();

    /// Takes every node off its stage.
    void Clear();

    FrameListeners& listeners(FramePhase phase) { return _listeners[static_cast<std::size_t>(phase)]; }

private:
    const Camera* NextCamera(const Camera* previous) const;
    void FillBatch(Overlay overlay);

    std::vector<std::shared_ptr<Stage>> _stages;
    std::shared_ptr<Stage> _overlayStage;
    std::vector<std::unique_ptr<Camera>> _cameras;
    std::array<FrameListeners, 3> _listeners;
    TouchDispatcher _touchDispatcher;
    bool _touchEnabled = true;
    std::vector<std::shared_ptr<Node>> _removedNodes;
    std::unique_ptr<Batch> _batch;
};

} // namespace engine
