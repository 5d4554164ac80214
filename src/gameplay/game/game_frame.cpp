/*
 * Runs one frame of the game. Update first advances the pulses, then either raises the score and
 * extends the track or waits for the finger, and after that moves and hit-tests the gizmos before
 * it scrolls and moves the camera. Gizmos that become obsolete are only marked during the pass and
 * are removed at the start of the next one. The score and the finger position are shared through
 * Stats and Core.
 */
#include <algorithm>
#include <array>

#include "contraptions/contraptions_manager.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/sound/sound_player.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "gameplay/game/player.h"
#include "gameplay/gizmos/dots.h"
#include "gameplay/markers/record_markers.h"
#include "gameplay/markers/remote_score_markers.h"
#include "gameplay/markers/score_height.h"
#include "gameplay/monsters/monster_gizmo.h"
#include "gameplay/monsters/shadow.h"
#include "gameplay/scenery/demo_hand.h"
#include "gameplay/splatters/splatter_field.h"
#include "gameplay/trails/trail_data.h"
#include "gameplay/trails/trail_manager.h"
#include "ui/particles/particle_systems.h"
#include "ui/text/text_bar.h"

namespace gulpo {
namespace {

/// A run starts no sooner than this, however ready the finger is.
constexpr float START_DELAY = 0.5f;

/// By mode.
constexpr std::array<std::string_view, 3> MUSIC{"Game_Main", "Game_Daily_Challenge", "Game_Challenge"};

void RaiseScoreToFinger() {
    int& score = Stats::instance().scoreGame;
    // The score follows the highest point the finger has reached and does not drop when it moves
    // back. The cast cuts off fractions: at 10 units per point, a finger at 57 scores 5.
    score = std::max(score, static_cast<int>(Core::touchPos.y / UNITS_PER_POINT));
}

void UpdateShadows() {
    for (Shadow* shadow : Core::shadows->objects()) {
        shadow->Update();
    }
}

} // namespace

void Game::Update(float time) {
    Core::CalcPulses(_view.speedModifier() * time);
    if (_state == GameStates::Playing) {
        RaiseScoreToFinger();
        AddNewGizmos();
    } else if (_state == GameStates::Idle) {
        WaitForFinger();
    }

    UpdateGizmos();
    _splatters->UpdateSplatters();
    _remoteScoreMarkers->UpdateScoreMarkers();
    _particleSystem->Update(time);

    if (_state != GameStates::Idle) {
        _view.Scroll(Stats::instance().scoreGame);
    }
    if (_demoHand) {
        _demoHand->FollowFinger();
    }
    if (_gameOverByHit && Core::touched) {
        _splatters->Bleed();
    }
    _view.MoveCamera(time);

    // Last, so that the next frame tests the finger where this frame draws it.
    GameView::ConvertTouch();
    if (_trail) {
        _trail->Update();
    }
}

void Game::WaitForFinger() {
    _progress += Core::time;
    // The wait goes on counting without a finger, so a touch that comes later than the delay
    // starts play in that same frame.
    if (_progress > START_DELAY && Core::touched) {
        StartPlaying();
    }
}

void Game::StartPlaying() {
    // Made on the first run and kept, since CleanUp does not discard it.
    if (!_player) {
        _player = _layers.enemies->Add<Player>();
    }
    AttachTrail();
    if (_textBar) {
        _textBar->Hide();
        // Gives up our reference without detaching the bar, unlike Discard, so CleanUp no longer
        // handles this one.
        _textBar.reset();
    }
    SoundPlayer::instance().PlayMusic(MUSIC.at(static_cast<std::size_t>(_mode)));
    _state = GameStates::Playing;
}

void Game::AttachTrail() {
    const TrailData& trails = TrailData::instance();
    // A reference, so that the count raised below is in the trail data when it is saved.
    TrailInfo& choice = Settings::instance().randomizeTrail ? trails.GetRandomUnlockedTrailInfo()
                                                            : trails.GetTrailInfo(trails.GetActiveTrail());
    ++choice.used;
    trails.Save();

    if (!Core::screenshotMode) {
        _trail = TrailManager::instance().GetTrail(choice);
        _layers.enemies->AddChild(_trail);
    }
}

void Game::AddNewGizmos() {
    const ContraptionsManager& contraptions = ContraptionsManager::instance();
    const float fromY = contraptions.currentY();
    _builder.AddNewGizmos();

    const float toY = contraptions.currentY();
    // The builder moves currentY when it lays track. If it goes from 240 to 400, splatters and
    // markers are added for that stretch alone; if it stays, nothing may be added twice.
    if (toY > fromY) {
        _splatters->AddSplattersFromList(fromY, toY);
        RecordMarkers(*this, fromY, toY).AddScoreMarkers(_mode);
        _remoteScoreMarkers->AddRemoteScoreMarkers(_mode, fromY, toY);
    }
}

void Game::UpdateGizmos() {
    Core::RemoveObsoleteGizmos();
    Dots::instance().StartPositioningDots();

    // By index, because a level line that is passed appends the next one to the list.
    for (std::size_t i = Core::activeGizmos.size(); i-- > 0;) {
        UpdateGizmo(*Core::activeGizmos[i]);
    }

    // After the gizmos, so that the shadows see where the monsters are in this frame.
    UpdateShadows();
    Dots::instance().EndPositioningDots();
}

void Game::UpdateGizmo(Gizmo& gizmo) {
    gizmo.Update();
    if (IsMarker(gizmo.gizmoType()) && !gizmo.obsolete() && gizmo.y() < Core::bottomVisibleY) {
        gizmo.SetObsolete();
    }
    // isPlaying is asked again for each gizmo. GameOver ends that state, so a finger on two
    // monsters at once counts as one bite.
    if (Core::touched && isPlaying() && gizmo.CollidesWith(Core::touchPos)) {
        ++Stats::instance().gameOverBitten;
        SoundPlayer::instance().PlaySound("Hit");
        GameOver();
    }
}

} // namespace gulpo
