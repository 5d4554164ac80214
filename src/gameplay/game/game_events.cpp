/*
 * Ends runs and answers the lines that the track reports as passed. The three endings share a
 * guard and EndRun, which leaves the Playing state, so the first ending wins and later ones in the
 * same frame do nothing. What an ending records, such as the lesson to teach, is picked up by the
 * next StartNewGame.
 */
#include "contraptions/contraptions_manager.h"
#include "contraptions/daily/daily_challenge_data.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/sound/sound_player.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "gameplay/markers/level_end.h"
#include "gameplay/markers/score_marker.h"
#include "gameplay/scenery/background.h"
#include "gameplay/splatters/splatter_field.h"
#include "gameplay/trails/trail.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "ui/layout/effects.h"
#include "ui/particles/particle_systems.h"

namespace gulpo {

void Game::GameOver() {
    if (!isPlaying()) {
        return;
    }
    EndRun();
    _gameOverByHit = true;
    _view.Shake(0.35f, 5);
    _splatters->CreateSplatters();
    // A bite after a higher score, or in another mode, leaves any lesson already waiting as it is.
    if (_mode == GameModes::Normal && Stats::instance().scoreGame <= TrackBuilder::FALSE_START_SCORE) {
        _warningNeeded = Lesson::AvoidTheTeeth;
    }
    if (Settings::instance().hapticOn) {
        engine::Device::instance().Vibrate();
    }
}

void Game::GameOverRelease() {
    if (!isPlaying()) {
        return;
    }
    EndRun();
    SoundPlayer::instance().PlaySound("Release");
    _warningNeeded = Lesson::DontLetGo;
}

void Game::GameOverChallengeCleared() {
    if (!isPlaying()) {
        return;
    }
    EndRun();
    _cleared = true;
}

void Game::EndRun() {
    _state = GameStates::Game_Over;
    _view.SetCoasting(true);
    // There is no trail after Intro or in screenshot mode.
    if (_trail) {
        _trail->RemoveParticleSystem();
    }
}

void Game::LevelEndEnteredScreen(const LevelEnd& levelEnd) {
    // A challenge keeps the one background it started with.
    if (_mode != GameModes::Challenge) {
        Background::instance().NextBackground(BackgroundAfterLevel(levelEnd.levelNr()), levelEnd.y());
    }
}

void Game::LevelEndPassed(const LevelEnd& levelEnd) {
    CelebrateLine(levelEnd.y(), "Level_Marker_Hit");
    if (_mode == GameModes::Challenge) {
        GameOverChallengeCleared();
        return;
    }

    // Has to precede the reseeding below, which reads the new level number: with a day seed of
    // 1000, entering level 3 seeds with 1003.
    _builder.NextLevel();
    if (_mode == GameModes::Daily) {
        // Each level of the day starts from its own seed, however many picks the one before took.
        ContraptionsManager::instance().ResetContraptionRandom(Core::currentDailyChallange->GetSeed() +
                                                               _builder.levelNr());
    }
}

void Game::ScoreMarkerPassed(const ScoreMarker& scoreMarker) {
    CelebrateLine(scoreMarker.y(), "Record_Marker_Hit");
}

void Game::CelebrateLine(float y, std::string_view sound) {
    ParticleEmitter* emitter = _particleSystem->AddParticleEmitter("Particles/Particle", *_layers.particles);
    Effects::InitEmitter_Line_Star_Blast(emitter, {0, y}, engine::Screen::width());
    // Half the strength of the shake for a bite, and shorter.
    _view.Shake(0.25f, 2.5f);
    SoundPlayer::instance().PlaySound(sound);
}

} // namespace gulpo
