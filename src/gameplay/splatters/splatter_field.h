#pragma once

#include "core/utility/object_pool.h"
#include "core/vocabulary/game_modes.h"
#include "gameplay/splatters/blood_splatter.h"
#include "gameplay/splatters/splatters.h"
#include "platform/scene/container.h"

namespace gulpo {

/// The splatters that lie on the track of the current run: those of its bite, and those that earlier runs left.
class SplatterField {
public:
    explicit SplatterField(engine::Container& layer);

    /// Says whose splatters to bring back, and what to file new ones under.
    void StartRun(GameModes mode, int challengeNr = Splatter::NO_CHALLENGE);
    void RemoveAllSplatters();

    /// A new splatter spreads, and is added to the saved record; one that is not new has already spread.
    void AddSplatter(float x, float y, float size, float rotation, float alpha, int type, bool isNew);

    /// Those of a bite, at the finger.
    void CreateSplatters();

    /// Now and then, a drip at the finger.
    void Bleed();

    /// Brings back the saved splatters of that band, as far as there is room for them.
    void AddSplattersFromList(float fromY, float toY);

    void UpdateSplatters();

private:
    /// One of the two pictures from `firstType` on, within `scatter` of the finger.
    void Spill(int firstType, int scatter, float minSize, float maxSize);
    void Remove(BloodSplatter& splatter);

    engine::Container& _layer;
    ObjectPool<BloodSplatter> _splatters;
    std::size_t _maxActiveSplatters = 0;
    GameModes _mode = GameModes::Normal;
    int _challengeNr = Splatter::NO_CHALLENGE;
};

} // namespace gulpo
