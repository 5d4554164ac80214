#pragma once

#include <memory>

#include "platform/runtime/process_state.h"
#include "platform/scene/container.h"

namespace gulpo {

class TiledSprite;

/// The endless picture behind the track. Each image is only a little taller than the screen, and hops up a tile at a
/// time to stay behind it.
class Background final : public engine::Container {
public:
    /// The challenges' images are numbered on from those of the endless runs.
    static constexpr int nrOfNormalBackgrounds = 10;
    static constexpr int nrOfChallengeBackgrounds = 5;

    static Background& instance() { return engine::Singleton<Background>::Get(); }

    Background();

    /// There is nothing to prepare, beyond making the instance.
    void Init() {}

    /// Puts it on the background stage, and takes it off.
    void Enable();
    void Disable() { RemoveFromContainer(); }

    /// Removes the images.
    void Reset();

    /// Another image takes over from that world height upward.
    void NextBackground(int backgroundNr, float startPositionY);

private:
    struct Image {
        std::shared_ptr<TiledSprite> sprite;
        float sectionHeight = 0; // of one row of tiles

        /// Moves up a row if the lowest has left the screen, and says whether it did.
        bool Wrap() const;
        void Remove();
    };

    void HandleUpdate();

    Image _current;
    Image _previous;
};

} // namespace gulpo
