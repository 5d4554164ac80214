/*
 * Turns a square body with the gizmo and turns the container with its horns and eyes back by the
 * same angle.
 */
#include "gameplay/monsters/block.h"

#include "gameplay/monsters/eyes.h"

namespace gulpo {

Block::Block()
    : MonsterGizmo(GizmoTypes::Block),
      _block(Add<engine::Sprite>("Monsters/Block")),
      _blockContainer(Add<engine::Container>()),
      _size(0.4f * _block->textureRect().width) {
    const auto horns = _blockContainer->Add<engine::Sprite>("Monsters/Block_Horns");
    horns->SetY(10);
    _eyes = _blockContainer->Add<Eyes>(EyeElements::Of("Monsters/Block"), engine::Vec2(4.5f, 2.3f));
    _eyes->SetY(-3);
    _blinkers = {_block.get(), horns.get()};
}

bool Block::CollidesWith(engine::Vec2 pos) {
    // The body's own space makes the square turn with it. A body 100 wide bites from -40 to 40 on
    // both axes.
    return BiteIf(IsInSquare(_block->StageToLocal(pos), _size));
}

void Block::LateUpdate() {
    MonsterGizmo::LateUpdate();
    _blockContainer->SetRotation(-CalcRotation());
}

} // namespace gulpo
