#pragma once

#include <memory>

#include "core/vocabulary/ranks.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

class ParticleSystems;
class QVLabel;

enum class MedalStates { Idle, Delay, Dropping, Shake, Done };

/// One rank's medal. Until a hundred have been collected it is a silhouette, which fills up like a clock.
class Medal final : public FSpacer {
public:
    static constexpr auto scoreForRank = SCORE_FOR_RANK;
    static constexpr auto rankStatesValues = RANK_STATES_VALUES;

    /// Seconds after the landing until the ribbon rolls up. `ShowBanner` makes that never.
    float bannerShowTime = 0;

    /// Takes one of `Ranks` and one of `Rank_States`. A clickable medal opens the statistics.
    Medal(int rank, int rankState, bool clickable);
    ~Medal() override;

    /// Hangs a ribbon with the number of medals under it.
    void AddBanner(int collected, int rankState, bool labelVisible);

    /// The ribbon unrolls soon after the medal has landed, and rolls up `delay` seconds after that landing.
    void ShowBanner();
    void HideBanner(float delay) { bannerShowTime = delay; }

    /// Awards the medal: after `delay` seconds it drops into place with a burst of light.
    void Show(float delay);

    void MakeLabelVisible();
    void Sparkle();

    MedalStates state() const { return _state; }
    float progress() const { return _progress; }

private:
    void DrawAsSilhouette(int rankState);
    void AddProgressWipe(float fraction);
    void AddTapArea();

    /// Most medals never move, and go without particles and updates.
    void ComeAlive();
    void Update();
    void UpdateDrop();
    void Burst();
    void UpdateBanner();
    void Enter(MedalStates state);

    int _rank;
    std::shared_ptr<engine::Container> _particleLayerBottom;
    std::shared_ptr<engine::Sprite> _medal;
    std::shared_ptr<engine::Container> _particleLayerTop;
    std::unique_ptr<ParticleSystems> _particleSystem;
    std::shared_ptr<QVLabel> _label; // the percentage, or the ribbon's count

    MedalStates _state = MedalStates::Idle;
    float _progress = 0; // seconds while waiting, 0..1 while dropping
    float _delayTime = 0;
    float _scaleDest = 1;

    std::shared_ptr<FSpacer> _bannerContainer;
    float _bannerProgress = 0; // 0 is rolled up
    float _bannerProgressDest = 0;
    float _bannerDelay = 0;
};

} // namespace gulpo
