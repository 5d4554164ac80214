/*
 * Builds a still medal and animates it on request. The constructor settles the picture:
 * silhouette, percentage wipe and tap area. Show and Sparkle wake the medal through ComeAlive,
 * which creates the particle systems and registers Update. Show then leads _state from Delay
 * through Dropping to Done, and the ribbon unrolls or rolls up only in Done. AddBanner has to come
 * before ShowBanner, because it resets the ribbon to fully unrolled.
 */
#include "screens/hud/medal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/app/gulpo_main.h"
#include "core/math/qv_math.h"
#include "core/records/stats.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "core/text/text_format.h"
#include "gameplay/core.h"
#include "platform/scene/radial_wipe_sprite.h"
#include "platform/storage/number_format.h"
#include "screens/dialogs/stats/dialog_stats.h"
#include "ui/buttons/qv_button.h"
#include "ui/layout/effects.h"
#include "ui/particles/particle_systems.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

// Indexed by rank, so the order must match that of the ranks. The lookups use at(), which throws
// for a rank outside the array.
constexpr std::array<std::string_view, Ranks::NrOfRanks> MEDAL_ELEMENTS{"Medal_Bronze", "Medal_Silver", "Medal_Gold",
                                                                        "Medal_Diamond"};
constexpr engine::Color UNFILLED_COLOR = engine::ColorFromHex(0x473B80);

constexpr float DROP_START_SCALE = 2;
constexpr float DROPS_PER_SECOND = 3;
constexpr float AWARD_SOUND_DELAY = 0.35f; // just after the landing

constexpr int HIGHEST_BANNER_COUNT = 999;
constexpr float BANNER_LABEL_MARGIN = 15;
constexpr float BANNER_DELAY = 0.5f;
constexpr float UNROLLS_PER_SECOND = 3;

std::string_view RibbonOf(int rankState) {
    switch (rankState) {
    case Rank_States::Complete:
        return "Medal_Banner_Complete";
    case Rank_States::Cleared:
        return "Medal_Banner_Cleared";
    default:
        return "Medal_Banner";
    }
}

} // namespace

// Members are initialised in the order of their declaration, and the two layers and the medal add
// themselves as children while that happens. Reordering them in the class would therefore move the
// medal out from between its particle layers.
Medal::Medal(int rank, int rankState, bool clickable)
    : FSpacer(FSpacerType::Vertical),
      _rank(rank),
      _particleLayerBottom(AddStatic<engine::Container>()),
      _medal(Add<engine::Sprite>(MEDAL_ELEMENTS.at(rank))),
      _particleLayerTop(Add<engine::Container>()) {
    // Has to come before the silhouette is drawn, since the wipe and the percentage copy the
    // medal's position.
    UpdatePositions();
    if (rankState <= Rank_States::Once) {
        DrawAsSilhouette(rankState);
    }
    if (clickable) {
        AddTapArea();
    }
}

// Defined here because the header only declares ParticleSystems, and the unique_ptr needs the
// complete type to delete it.
Medal::~Medal() = default;

void Medal::DrawAsSilhouette(int rankState) {
    if (rankState == Rank_States::None) {
        _medal->SetShader(engine::Shader::SolidColored);
    }
    const int collected = Stats::instance().medalsCollected.at(_rank);
    const int needed = rankStatesValues[Rank_States::Cleared];
    // With 100 needed, 37 collected gives a fraction of 0.37 and the text "37%". A count of 0, or
    // one above the needed number, gets the plain dark silhouette without a wipe.
    if (collected > 0 && collected <= needed) {
        _medal->SetColor(UNFILLED_COLOR);
        AddProgressWipe(static_cast<float>(collected) / static_cast<float>(needed));
    } else {
        _medal->SetColor(engine::BLACK);
        _medal->SetAlpha(0.5f);
    }
}

void Medal::AddProgressWipe(float fraction) {
    const auto wipe = AddStatic<engine::RadialWipeSprite>(MEDAL_ELEMENTS.at(_rank),
                                                          engine::RadialWipeSprite::Direction::Clockwise, 0, fraction);
    wipe->SetPosition(_medal->position());
    wipe->SetAlpha(0.6f);

    _label =
        AddStatic<QVLabel>(Defines::font, FormatText("{0}%", std::lrint(100 * fraction)), Defines::textFontSizeSmall);
    _label->SetPosition(_medal->x(), _medal->y() - 2);
}

void Medal::AddTapArea() {
    // An unseen copy of the medal's picture, 1.3 times as large, takes the taps, so its area
    // reaches a little beyond the medal's edge.
    const auto button = AddStatic<QVButton>(MEDAL_ELEMENTS.at(_rank));
    button->SetAlpha(0);
    button->SetScale(1.3f);
    button->Released.Connect(this, [] { ShowDialogIn(*GulpoMain::stageGui, std::make_shared<DialogStats>()); });
}

void Medal::AddBanner(int collected, int rankState, bool labelVisible) {
    _bannerContainer = AddStatic<FSpacer>(FSpacerType::Vertical);
    const auto ribbon = _bannerContainer->Add<engine::Sprite>(RibbonOf(rankState));
    _bannerContainer->UpdatePositions();
    _bannerContainer->SetY(-ribbon->height() / 2);
    _bannerContainer->MoveBehind(*_medal);

    // From here on _label is the ribbon's count, and that is what MakeLabelVisible shows. A count
    // of 1234 appears as 999.
    _label = _bannerContainer->AddStatic<QVLabel>(Defines::font,
                                                  engine::FormatGrouped(std::min(collected, HIGHEST_BANNER_COUNT)),
                                                  Defines::medalBannerTextFontSize);
    _label->SetPosition(ribbon->x(), ribbon->y() - ribbon->height() / 2 + _label->height() / 2 + BANNER_LABEL_MARGIN);
    _label->SetAlpha(0.8f);
    _label->SetVisible(labelVisible);

    // A medal that is never awarded through Show keeps its ribbon unrolled like this. After a
    // landing, UpdateBanner rolls it up as soon as bannerShowTime has run out.
    _bannerProgress = 1;
    _bannerProgressDest = 1;
}

void Medal::ShowBanner() {
    _bannerDelay = BANNER_DELAY;
    _bannerProgress = 0;
    _bannerProgressDest = 1;
    // Taking a frame's time off the largest float leaves it unchanged, so the ribbon stays until
    // HideBanner sets a real time.
    bannerShowTime = std::numeric_limits<float>::max();
    if (_bannerContainer) {
        _bannerContainer->SetScaleY(0);
    }
}

void Medal::MakeLabelVisible() {
    if (_label) {
        _label->SetVisible(true);
    }
}

void Medal::Show(float delay) {
    _delayTime = delay;
    // The scale that the medal has when Show is called is the one it lands on, so it must be read
    // before the start scale overwrites it.
    _scaleDest = scale();
    SetAlpha(0);
    SetScale(DROP_START_SCALE);
    Enter(MedalStates::Delay);
    ComeAlive();
}

void Medal::Sparkle() {
    ComeAlive();
    ParticleEmitter* sparkles = _particleSystem->AddParticleEmitter("Particles/Sparkle", *_particleLayerTop);
    Effects::InitEmitter_Medal_Sparkle(sparkles, _medal->position(), _medal->width() / 2, _rank + 1);
}

void Medal::ComeAlive() {
    // The pointer doubles as the mark that Update is registered, so repeated calls don't register
    // it twice. Update relies on this order too, as it uses the particle systems without a test.
    if (!_particleSystem) {
        _particleSystem = std::make_unique<ParticleSystems>(32, 8);
        ListenForUpdate(&Medal::Update);
    }
}

void Medal::Update() {
    if (_state == MedalStates::Delay) {
        _progress += Core::time;
        if (_progress >= _delayTime) {
            // Queued as the drop begins. The drop lasts a third of a second, so the sound follows
            // the landing by about 0.02 seconds.
            SoundPlayer::instance().PlaySoundDelayed("Medal_Awarded", AWARD_SOUND_DELAY);
            MakeLabelVisible();
            Enter(MedalStates::Dropping);
        }
    } else if (_state == MedalStates::Dropping) {
        UpdateDrop();
    } else if (_state == MedalStates::Done && _bannerContainer) {
        UpdateBanner();
    }
    _particleSystem->Update(Core::time);
}

void Medal::UpdateDrop() {
    _progress += DROPS_PER_SECOND * Core::time;
    // The opposite eases make the medal visible early but let it fall late: at half progress the
    // alpha is 0.875, while a scale on its way from 2 to 1 is still 1.875.
    SetAlpha(QVMath::Lerp_clamp_ease(0, 1, _progress, EaseMethods::easeMethodOutCubic));
    SetScale(QVMath::Lerp_clamp_ease(DROP_START_SCALE, _scaleDest, _progress, EaseMethods::easeMethodInCubic));
    if (_progress >= 1) {
        Enter(MedalStates::Done);
        Burst();
    }
}

void Medal::Burst() {
    const auto addGlowing = [this](std::string_view element) {
        ParticleEmitter* emitter = _particleSystem->AddParticleEmitter(element, *_particleLayerBottom);
        emitter->shader = engine::Shader::Additive;
        return emitter;
    };
    Effects::InitEmitter_Medal_Halo_Blast(addGlowing("Particles/Rays"), _medal->position(), 1.25f);
    Effects::InitEmitter_Medal_Star_Blast(addGlowing("Particles/Particle"), _medal->position(),
                                          0.75f * _medal->width());
}

void Medal::UpdateBanner() {
    // Counts from the landing, through the unroll delay as well. If HideBanner sets less than
    // BANNER_DELAY after ShowBanner, the destination returns to 0 before the ribbon has moved, and
    // it never unrolls.
    bannerShowTime -= Core::time;
    if (bannerShowTime <= 0) {
        _bannerProgressDest = 0;
    }
    // The exact comparison works only if Merge ends on the destination itself and not merely near
    // it.
    if (_bannerProgress == _bannerProgressDest) {
        return;
    }
    if (_bannerDelay > 0) {
        _bannerDelay -= Core::time;
        return;
    }
    _bannerProgress = QVMath::Merge(_bannerProgress, _bannerProgressDest, UNROLLS_PER_SECOND * Core::time);
    _bannerContainer->SetScaleY(QVMath::Lerp_clamp_ease(0, 1, _bannerProgress, EaseMethods::easeMethodOutBack));
}

void Medal::Enter(MedalStates state) {
    _state = state;
    // _progress counts seconds in one state and a fraction in another, so a value carried over
    // would cut the next state short.
    _progress = 0;
}

} // namespace gulpo
