/*
 * Lends gizmos, markers and shadows out of one object pool per kind and takes them back, so that
 * runs reuse objects. Init has to come first, because the functions here dereference the pools
 * unchecked. What is added gets reset, entered in activeGizmos and hung under a path or a layer,
 * and a monster also gets a shadow. Removal undoes those steps and returns the object to the pool
 * of its kind, which VisitPool finds from the run-time type.
 */
#include "core/utility/object_pool.h"
#include "gameplay/core.h"
#include "gameplay/gizmos/modifier_float.h"
#include "gameplay/gizmos/modifier_move_point.h"
#include "gameplay/gizmos/path.h"
#include "gameplay/markers/contraption_end.h"
#include "gameplay/markers/level_end.h"
#include "gameplay/markers/score_marker.h"
#include "gameplay/monsters/blade.h"
#include "gameplay/monsters/block.h"
#include "gameplay/monsters/blowfish.h"
#include "gameplay/monsters/diamond.h"
#include "gameplay/monsters/dropper.h"
#include "gameplay/monsters/follower.h"
#include "gameplay/monsters/grower.h"
#include "gameplay/monsters/saw.h"
#include "gameplay/monsters/shadow.h"
#include "gameplay/monsters/stretch.h"
#include "platform/runtime/log.h"
#include "platform/runtime/process_state.h"

namespace gulpo {
namespace {

/// More than are ever in play at once, so that the lists of them do not grow during a run.
constexpr std::size_t GIZMO_CAPACITY = 512;

/// Calls `visit` with the pool of that kind.
template <class Visitor>
void VisitPool(GizmoTypes type, Visitor visit) {
    // clang-format off
    switch (type) {
    // Every case passes a pool of another type, so `visit` has to be generic and compile for each
    // of them. A value without a case returns without calling it.
    case GizmoTypes::ContraptionEnd:    return visit(*Core::contraptionEnds);
    case GizmoTypes::LevelEnd:          return visit(*Core::levelEnds);
    case GizmoTypes::ScoreMarker:       return visit(*Core::scoreMarkers);
    case GizmoTypes::Path:              return visit(*Core::paths);
    case GizmoTypes::Block:             return visit(*Core::blocks);
    case GizmoTypes::Saw:               return visit(*Core::saws);
    case GizmoTypes::Blade:             return visit(*Core::blades);
    case GizmoTypes::Follower:          return visit(*Core::followers);
    case GizmoTypes::Dropper:           return visit(*Core::droppers);
    case GizmoTypes::Grower:            return visit(*Core::growers);
    case GizmoTypes::Blowfish:          return visit(*Core::blowfish);
    case GizmoTypes::Stretch:           return visit(*Core::stretch);
    case GizmoTypes::Diamond:           return visit(*Core::diamonds);
    case GizmoTypes::ModifierFloat:     return visit(*Core::modifierFloats);
    case GizmoTypes::ModifierMovePoint: return visit(*Core::modifierMovePoints);
    }
    // clang-format on
}

template <class T>
void MakePool(std::shared_ptr<ObjectPool<T>>& pool, int prefill) {
    pool = std::make_shared<ObjectPool<T>>(prefill);
}

template <class T>
T& PutInPlay(ObjectPool<T>& pool) {
    T& gizmo = pool.GetObject();
    gizmo.Reset();
    // The list holds a bare pointer and owns nothing. RemoveGizmo has to erase it before the
    // object can be lent again, or the same gizmo would be listed, and updated, twice.
    Core::activeGizmos.push_back(&gizmo);
    return gizmo;
}

void LendShadow(MonsterGizmo& monster) {
    Shadow& shadow = Core::shadows->GetObject();
    // Nothing here assigns `monster.shadow`, yet TakeBackShadow dereferences it, so the link has
    // to exist by the time the monster is removed.
    shadow.Reset(monster);
    Core::shadowLayer->AddChild(shadow);
}

void TakeBackShadow(MonsterGizmo& monster) {
    Core::shadows->PutObject(*monster.shadow);
    monster.shadow->RemoveFromContainer();
    monster.shadow = nullptr;
}

template <class T>
void LogAmount(std::string_view label, const ObjectPool<T>& pool) {
    engine::Log("{}: {}", label, pool.objects().size() + pool.objectPool().size());
}

} // namespace

// The initializer of a static member is looked up in class scope, so each of these definitions
// passes the very member it defines.
std::shared_ptr<ObjectPool<Path>> Core::paths = engine::Resettable(paths);
std::shared_ptr<ObjectPool<Shadow>> Core::shadows = engine::Resettable(shadows);
std::shared_ptr<ObjectPool<Block>> Core::blocks = engine::Resettable(blocks);
std::shared_ptr<ObjectPool<Saw>> Core::saws = engine::Resettable(saws);
std::shared_ptr<ObjectPool<Blade>> Core::blades = engine::Resettable(blades);
std::shared_ptr<ObjectPool<Follower>> Core::followers = engine::Resettable(followers);
std::shared_ptr<ObjectPool<Dropper>> Core::droppers = engine::Resettable(droppers);
std::shared_ptr<ObjectPool<Grower>> Core::growers = engine::Resettable(growers);
std::shared_ptr<ObjectPool<Blowfish>> Core::blowfish = engine::Resettable(blowfish);
std::shared_ptr<ObjectPool<Stretch>> Core::stretch = engine::Resettable(stretch);
std::shared_ptr<ObjectPool<Diamond>> Core::diamonds = engine::Resettable(diamonds);
std::shared_ptr<ObjectPool<ModifierFloat>> Core::modifierFloats = engine::Resettable(modifierFloats);
std::shared_ptr<ObjectPool<ModifierMovePoint>> Core::modifierMovePoints = engine::Resettable(modifierMovePoints);
std::shared_ptr<ObjectPool<ContraptionEnd>> Core::contraptionEnds = engine::Resettable(contraptionEnds);
std::shared_ptr<ObjectPool<LevelEnd>> Core::levelEnds = engine::Resettable(levelEnds);
std::shared_ptr<ObjectPool<ScoreMarker>> Core::scoreMarkers = engine::Resettable(scoreMarkers);
std::shared_ptr<ObjectPool<engine::Sprite>> Core::debugMarkers = engine::Resettable(debugMarkers);
std::vector<Gizmo*> Core::activeGizmos = engine::Resettable(activeGizmos);

// Call this with nothing in play: new pools replace the old ones, but activeGizmos is not cleared
// and would go on pointing at gizmos that the new pools never lent.
void Core::Init() {
    MakePool(paths, 30);
    MakePool(shadows, 75);
    MakePool(blocks, 50);
    MakePool(saws, 50);
    MakePool(blades, 30);
    MakePool(followers, 10);
    MakePool(droppers, 15);
    MakePool(growers, 15);
    MakePool(blowfish, 15);
    MakePool(stretch, 10);
    MakePool(diamonds, 3);
    MakePool(modifierFloats, 5);
    MakePool(modifierMovePoints, 5);
    MakePool(contraptionEnds, 5);
    MakePool(levelEnds, 2);
    MakePool(scoreMarkers, 2);
    debugMarkers =
        std::make_shared<ObjectPool<engine::Sprite>>([] { return std::make_shared<engine::Sprite>("Blank"); }, 10);
    activeGizmos.reserve(GIZMO_CAPACITY);
}

Path* Core::AddPathToBase(bool showDots) {
    // Tested before anything is lent, so a failed call leaves the pool and activeGizmos as they
    // were.
    if (!baseLayer) {
        engine::LogError("ERROR: No base layer specified");
        return nullptr;
    }
    Path& path = PutInPlay(*paths);
    path.showDots = showDots;
    baseLayer->AddChild(path);
    return &path;
}

Path& Core::AddPathToPath(Path& parent, bool showDots) {
    Path& path = PutInPlay(*paths);
    path.showDots = showDots;
    parent.AddGizmo(path);
    return path;
}

Gizmo* Core::AddGizmo(Path& parent, GizmoTypes gizmoType) {
    if (gizmoType == GizmoTypes::Path) {
        engine::LogError("ERROR! Use AddPathToContainer of AddPathToPath to add a path");
    }
    // Depends on the order of the enum: whatever lies from Block to ModifierMovePoint is accepted
    // and needs a case in VisitPool, or `gizmo` would stay null and be dereferenced below. Callers
    // have to expect null for kinds outside that range.
    if (gizmoType < GizmoTypes::Block || gizmoType > GizmoTypes::ModifierMovePoint) {
        return nullptr;
    }

    Gizmo* gizmo = nullptr;
    VisitPool(gizmoType, [&gizmo](auto& pool) { gizmo = &PutInPlay(pool); });
    parent.AddGizmo(*gizmo);
    if (IsMonster(gizmoType)) {
        // RemoveGizmo makes the same IsMonster test, which keeps lending and taking back in step.
        LendShadow(static_cast<MonsterGizmo&>(*gizmo));
    }
    return gizmo;
}

ContraptionEnd& Core::AddContraptionEnd(Path& path, float y) {
    ContraptionEnd& marker = PutInPlay(*contraptionEnds);
    marker.SetupContraptionEnd(path, y);
    // The marker hangs in the marker layer, not in the path it was set up with, so that layer has
    // to be assigned before the first call.
    markerLayer->AddChild(marker);
    return marker;
}

LevelEnd& Core::AddLevelEnd(float y, LineListener& game, std::string_view text, int levelNr) {
    LevelEnd& marker = PutInPlay(*levelEnds);
    marker.SetupLevelEnd(y, game, text, levelNr);
    markerLayer->AddChild(marker);
    return marker;
}

ScoreMarker& Core::AddScoreMarker(float y, LineListener& game, std::string_view text) {
    ScoreMarker& marker = PutInPlay(*scoreMarkers);
    marker.SetupScoreMarker(y, game, text);
    markerLayer->AddChild(marker);
    return marker;
}

// The kind is read after Reset, so Reset must leave it intact, or the gizmo would go to the wrong
// pool.
void Core::RemoveGizmo(Gizmo& gizmo) {
    gizmo.Reset();
    gizmo.RemoveFromContainer();
    std::erase(activeGizmos, &gizmo);
    if (IsMonster(gizmo.gizmoType())) {
        TakeBackShadow(static_cast<MonsterGizmo&>(gizmo));
    }
    // The template lambda takes the concrete type from the pool that VisitPool picked, which makes
    // the downcast match. This comes last, since a returned gizmo may be lent again.
    VisitPool(gizmo.gizmoType(), [&gizmo]<class T>(ObjectPool<T>& pool) { pool.PutObject(static_cast<T&>(gizmo)); });
}

void Core::RemoveObsoleteGizmos() {
    // Runs backwards because RemoveGizmo closes the gap it leaves: removing index 1 of 4 shifts 2
    // and 3, which were already checked. `i-- > 0` compares before it decrements, so an empty list
    // takes no step in spite of the unsigned index.
    for (std::size_t i = activeGizmos.size(); i-- > 0;) {
        if (activeGizmos[i]->obsolete()) {
            RemoveGizmo(*activeGizmos[i]);
        }
    }
}

void Core::RemoveAllGizmos() {
    // RemoveGizmo erases the entry it is given, so the list shrinks with each call and the loop
    // ends.
    while (!activeGizmos.empty()) {
        RemoveGizmo(*activeGizmos.front());
    }
}

void Core::AddDebugMarker(float y, const engine::Color& color) {
    engine::Sprite& marker = debugMarkers->GetObject();
    marker.SetY(y);
    marker.SetSize(gameWidth, 10);
    marker.SetColor(color);
    baseLayer->AddChild(marker);
}

void Core::LogObjectAmounts() {
    LogAmount("paths", *paths);
    LogAmount("shadows", *shadows);
    LogAmount("blocks", *blocks);
    LogAmount("saws", *saws);
    LogAmount("blades", *blades);
    LogAmount("followers", *followers);
    LogAmount("droppers", *droppers);
    LogAmount("growers", *growers);
    LogAmount("blowfish", *blowfish);
    LogAmount("stretch", *stretch);
    LogAmount("diamonds", *diamonds);
    LogAmount("modifierFloats", *modifierFloats);
    LogAmount("modifierMovePoints", *modifierMovePoints);
    LogAmount("contraptionEnds", *contraptionEnds);
    LogAmount("levelEnds", *levelEnds);
    LogAmount("scoreMarkers", *scoreMarkers);
}

} // namespace gulpo
