/*
 * Stacks contraptions upward from a moving build front. `Init` fills the list once, and
 * `ResetForNewGame` makes a shuffled candidate list from it for each run. `GetRandomContraption`
 * only picks an id; `CreateContraption` builds it and moves the front.
 */
#include "contraptions/contraptions_manager.h"

#include <algorithm>
#include <string>

#include "contraptions/layouts/builder.h"
#include "contraptions/layouts/catalogue.h"
#include "gameplay/core.h"
#include "platform/runtime/error.h"
#include "platform/runtime/process_state.h"

namespace gulpo {

ContraptionsManager& ContraptionsManager::instance() {
    return engine::Singleton<ContraptionsManager>::Get();
}

void ContraptionsManager::Init() {
    for (const auto& group : {layouts::Layouts0To21(), layouts::Layouts22To41(), layouts::Layouts42To61(),
                              layouts::Layouts62To83(), layouts::ChallengeLayouts()}) {
        for (const Contraption& contraption : group) {
            AddContraption(contraption.contraptionId, contraption);
        }
    }
}

void ContraptionsManager::AddContraption(int contraptionId, Contraption contraption) {
    if (FindContraption(contraptionId)) {
        throw engine::Error("contraption " + std::to_string(contraptionId) + " is registered twice");
    }
    contraption.contraptionId = contraptionId;
    _contraptions.push_back(contraption);
    _candidates.push_back(contraption);
}

void ContraptionsManager::ResetForNewGame(float startY, int seed, GameModes gameMode) {
    _randomO = QVSeededRandom(seed);
    // The shuffle below advances only the other stream, so picking starts at this one's first
    // draw.
    _randomC = QVSeededRandom(seed);

    _candidates.clear();
    // Refilling in registration order undoes the last run's shuffle; otherwise the same seed would
    // give another order.
    for (const Contraption& contraption : _contraptions) {
        if (gameMode == GameModes::Challenge || contraption.contraptionId < Contraption::FIRST_CHALLENGE_ID) {
            _candidates.push_back(contraption);
        }
    }
    ListExtensions::Shuffle(_candidates, _randomO);

    _currentY = startY;
}

void ContraptionsManager::ResetContraptionRandom(int seed) {
    _randomC = QVSeededRandom(seed);
}

int ContraptionsManager::GetRandomContraption(float maxHeight) {
    const auto count = static_cast<int>(_candidates.size());
    // The draw comes before any test, so a search that finds nothing advances the stream too. With
    // 5 candidates and start 3, the places tried are 3, 4, 0, 1, 2.
    const int start = _randomC.Int(count);
    for (int step = 0; step < count; ++step) {
        const Contraption& candidate = _candidates[(start + step) % count];
        if (candidate.Fits(maxHeight, Core::difficulty)) {
            return candidate.contraptionId;
        }
    }
    return NONE;
}

void ContraptionsManager::CreateContraption(int contraptionId) {
    const Contraption* contraption = FindContraption(contraptionId);
    if (!contraption) {
        return;
    }
    // A layout is built around its centre: from a front of 100, a height of 80 centres it at 140
    // and ends at 180.
    _currentY += contraption->height * 0.5f;
    layouts::Builder builder(_currentY, _randomO, _randomC);
    Path& root = contraption->createMethod(builder).path();
    _currentY += contraption->height * 0.5f;
    Core::AddContraptionEnd(root, _currentY);
}

const Contraption* ContraptionsManager::FindContraption(int contraptionId) const {
    const auto found = std::ranges::find(_contraptions, contraptionId, &Contraption::contraptionId);
    // This points into the list, so a later `AddContraption` may invalidate it.
    return found != _contraptions.end() ? &*found : nullptr;
}

} // namespace gulpo
