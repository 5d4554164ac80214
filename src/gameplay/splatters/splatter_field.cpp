/*
 * Puts splatters on a layer for the current run and recycles them through a pool. New ones fall at
 * the finger and are also recorded under the run's mode and challenge number; AddSplattersFromList
 * brings back the recorded ones that match. StartRun has to set these values and the limit before
 * either happens. UpdateSplatters ages the active ones and hands those that are off the screen
 * back to the pool.
 */
#include "gameplay/splatters/splatter_field.h"

#include "core/math/qv_random.h"
#include "core/records/settings.h"
#include "gameplay/core.h"

namespace gulpo {
namespace {

constexpr int MAX_SPLATTERS_HIGH_QUALITY = 20;
constexpr int MAX_SPLATTERS_LOW_QUALITY = 5;

constexpr float SPREAD = 1.2f;
constexpr int DRIP_PERCENT_PER_FRAME = 6;

// The first of each pair of pictures.
constexpr int SMALL = 1;
constexpr int BIG = 3;
constexpr int DRIP = 5;

} // namespace

SplatterField::SplatterField(engine::Container& layer) : _layer(layer), _splatters(MAX_SPLATTERS_HIGH_QUALITY) {}

void SplatterField::StartRun(GameModes mode, int challengeNr) {
    _mode = mode;
    _challengeNr = challengeNr;
    // The limit is checked only when saved splatters are brought back; new ones are added
    // regardless.
    _maxActiveSplatters = Settings::instance().qualityLevel == QualityLevel::High ? MAX_SPLATTERS_HIGH_QUALITY
                                                                                  : MAX_SPLATTERS_LOW_QUALITY;
}

void SplatterField::RemoveAllSplatters() {
    while (!_splatters.objects().empty()) {
        // The loop ends because Remove hands the last active splatter back to the pool each time.
        Remove(*_splatters.objects().back());
    }
}

void SplatterField::AddSplatter(float x, float y, float size, float rotation, float alpha, int type, bool isNew) {
    if (Core::screenshotMode) {
        return;
    }

    BloodSplatter& splatter = _splatters.GetObject();
    splatter.SetPosition(x, y);
    splatter.startSize = size;
    splatter.endSize = SPREAD * size;
    splatter.SetRotation(rotation);
    splatter.SetAlpha(alpha);
    splatter.SetType(type);
    splatter.SetColor(BloodSplatter::ColorAt({x, y}));
    // A step of no time applies the start size as the scale without starting the spread, so the
    // sizes must be set before it.
    splatter.Update(0);
    _layer.AddChild(splatter);

    if (isNew) {
        Splatters::instance().AddSplatter(x, y, rotation, splatter.endSize, alpha, type, _mode, _challengeNr);
    } else {
        // A saved splatter appears fully spread instead of spreading again.
        splatter.Finish();
    }
}

void SplatterField::CreateSplatters() {
    Spill(BIG, 0, 1, 1.25f);
    for (int count = QVRandom::Int(3); count > 0; --count) {
        Spill(SMALL, 40, 0.75f, 1.25f);
    }
}

void SplatterField::Bleed() {
    // The chance is taken on each call: at 60 calls a second it comes to about 3.6 drips a second.
    if (QVRandom::Int(100) < DRIP_PERCENT_PER_FRAME) {
        Spill(DRIP, 10, 1, 2);
    }
}

void SplatterField::Spill(int firstType, int scatter, float minSize, float maxSize) {
    engine::Vec2 position = Core::touchPos;
    if (scatter > 0) {
        position.x += static_cast<float>(QVRandom::Range(-scatter, scatter));
        position.y += static_cast<float>(QVRandom::Range(-scatter, scatter));
    }
    const float size = QVRandom::Range(minSize, maxSize);
    const float rotation = QVRandom::Float(360);
    // Picks one of a pair of pictures, so BIG gives type 3 or 4.
    const int type = firstType + QVRandom::Int(2);
    AddSplatter(position.x, position.y, size, rotation, Splatter::FRESH_ALPHA, type, true);
}

void SplatterField::AddSplattersFromList(float fromY, float toY) {
    for (const Splatter& saved : Splatters::instance().splatters) {
        const bool isOfThisTrack = saved.gameMode == _mode && saved.challengeNr == _challengeNr;
        // The upper bound is left out, so a splatter on the border of two adjoining ranges is not
        // added twice. Once the limit is reached, later entries in the list are passed over.
        if (isOfThisTrack && saved.y >= fromY && saved.y < toY && _splatters.objects().size() < _maxActiveSplatters) {
            // Passing false also keeps AddSplatter from recording into Splatters while its list is
            // being walked.
            AddSplatter(saved.x, saved.y, saved.size, saved.rotation, saved.alpha, saved.type, false);
        }
    }
}

void SplatterField::UpdateSplatters() {
    // Runs backward because Remove takes the current splatter out of the list, which would make a
    // forward loop skip one.
    for (std::size_t i = _splatters.objects().size(); i-- > 0;) {
        // On the frame clock, so that a bite's splatters spread while gameplay time runs down.
        BloodSplatter& splatter = *_splatters.objects()[i];
        splatter.Update(Core::time);
        if (splatter.obsolete) {
            Remove(splatter);
        }
    }
}

void SplatterField::Remove(BloodSplatter& splatter) {
    splatter.RemoveFromContainer();
    // AddSplatter does not clear the progress or the obsolete mark, so both must be reset before
    // the splatter returns to the pool.
    splatter.Reset();
    _splatters.PutObject(splatter);
}

} // namespace gulpo
