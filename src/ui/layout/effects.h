#pragma once

#include <memory>
#include <string_view>

#include "platform/math/geometry.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace gulpo {

class FSpacer;
class QVButton;
class QVLabel;
struct ParticleEmitter;

/// Ready-made pieces of the game's look: fitting things to a width, and the particle presets.
class Effects {
public:
    Effects() = delete;

    static std::shared_ptr<engine::Label> CreateHeader(std::string_view text);
    static std::shared_ptr<QVButton> CreateBigButton(std::string_view element, std::string_view text,
                                                     std::string_view badgeElementName);

    /// Scales down what is wider than `maxWidth`. Only a `QVLabel` first returns to its full size.
    static void ScaleToFitWidth(QVLabel& label, float maxWidth);
    static void ScaleToFitWidth(FSpacer& spacer, float maxWidth);
    static void ScaleToFitWidth(engine::Label& label, float maxWidth);
    static void ScaleToFitWidth(engine::Sprite& sprite, float maxWidth);

    /// Breaks the text into lines in the way that suits the current language.
    static void WrapToFitWidth(QVLabel& label, float maxWidth);

    /// Each preset sets up an emitter at `pos`, and does nothing for a null one. `size` is how far the particles fly;
    /// for the halo it is their scale, and for the sparkle the area that they appear in.
    static void InitEmitter_Crash_Star_Blast(ParticleEmitter* e, engine::Vec2 pos, float size);
    static void InitEmitter_Medal_Star_Blast(ParticleEmitter* e, engine::Vec2 pos, float size);
    static void InitEmitter_Perfect_Star_Blast(ParticleEmitter* e, engine::Vec2 pos, float size);
    static void InitEmitter_Medal_Halo_Blast(ParticleEmitter* e, engine::Vec2 pos, float size);
    static void InitEmitter_Land_Dust(ParticleEmitter* e, engine::Vec2 pos, float size);
    static void InitEmitter_Walk_Dust(ParticleEmitter* e, engine::Vec2 pos, float size);
    static void InitEmitter_Medal_Sparkle(ParticleEmitter* e, engine::Vec2 pos, float size, int maxNrOfParticles);

    /// A rainbow fountain across the whole screen, whatever the size.
    static void InitEmitter_Line_Star_Blast(ParticleEmitter* e, engine::Vec2 pos, float size = 0);
};

} // namespace gulpo
