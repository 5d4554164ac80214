#pragma once

#include <memory>

#include "platform/scene/container.h"
#include "platform/scene/sprite.h"

namespace gulpo {

class Blowfish;
class MonsterGizmo;
class Stretch;

/// A monster's shadow. It lies on a layer of its own, so it falls the same way however the monster's tracks turn.
class Shadow final : public engine::Container {
public:
    Shadow();

    /// Becomes the shadow of that monster, and takes its shape.
    void Reset(MonsterGizmo& parent);
    void Update();

    void HidePrimaryShadow() { _shadowMain->SetVisible(false); }

private:
    void MatchBody(const Stretch& stretch);
    void MatchBreath(const Blowfish& blowfish);

    std::shared_ptr<engine::Sprite> _shadowMain;
    std::shared_ptr<engine::Sprite> _shadowSecond;
    MonsterGizmo* _parent = nullptr;
    bool _updateParentNeeded = false;
};

} // namespace gulpo
