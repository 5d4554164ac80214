#include "gameplay/scenery/background.h"

#include <string>
#include <utility>

#include "core/app/gulpo_main.h"
#include "gameplay/core.h"
#include "platform/scene/stage.h"
#include "ui/sprites/tiled_sprite.h"

namespace gulpo {
namespace {

constexpr float TILE_SCALE = 2;

/// One for the screen's fraction of a row, one that scrolls out below it, and one to spare.
constexpr int EXTRA_ROWS = 3;

} // namespace

Background::Background() {
    ListenForUpdate(&Background::HandleUpdate);
}

void Background::Enable() {
    if (!isOnStage()) {
        GulpoMain::stageBackground->AddChild(*this);
    }
}

void Background::Reset() {
    _current.Remove();
    _previous.Remove();
}

void Background::NextBackground(int backgroundNr, float startPositionY) {
    const std::string element = "Background_" + std::to_string(backgroundNr);
    const engine::Vec2 tile = engine::GetElement(element).sourceSize * TILE_SCALE;
    const int columns = static_cast<int>(Core::gameWidth / tile.x) + 1;
    const int rows = static_cast<int>(Core::gameHeight / tile.y) + EXTRA_ROWS;

    _previous.Remove();
    _previous = std::exchange(_current, {Add<TiledSprite>(element, columns, rows), tile.y});
    _current.sprite->SetScale(TILE_SCALE);
    _current.sprite->SetShader(GulpoMain::solidShader);
    _current.sprite->SetAnchorY(0);
    _current.sprite->SetY(startPositionY);
}

void Background::HandleUpdate() {
    // An image that has had to wrap reaches down to the foot of the screen, and hides the one before it.
    if (_current.Wrap()) {
        _previous.Remove();
    }
    _previous.Wrap();
}

bool Background::Image::Wrap() const {
    if (!sprite || sprite->y() >= Core::bottomVisibleY - sectionHeight) {
        return false;
    }
    sprite->SetY(sprite->y() + sectionHeight);
    return true;
}

void Background::Image::Remove() {
    if (sprite) {
        sprite->RemoveFromContainer();
        sprite.reset();
    }
}

} // namespace gulpo
