#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/vocabulary/leaderboards.h"
#include "gameplay/gizmos/gizmo_types.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"

namespace engine {
class Container;
class DateTime;
class Sprite;
} // namespace engine

namespace gulpo {

template <class T>
class ObjectPool;

class Blade;
class Block;
class Blowfish;
class ContraptionEnd;
class Diamond;
class Dropper;
class Follower;
class Gizmo;
class Grower;
class LevelEnd;
class LineListener;
class ModifierFloat;
class ModifierMovePoint;
class Path;
class Saw;
class ScoreMarker;
class Shadow;
class Stretch;
struct ChallengeInfo;
struct DailyChallengeData;

/// The blackboard that the game loop, the gizmos, the layout builders and the screens share, and the factory that
/// hands out every gizmo from its pools. Lengths are in world units unless they say otherwise.
class Core {
public:
    Core() = delete;

    static constexpr int cellWidth = 40;
    static constexpr int cellHeight = 40;

    /// Kept clear of contraptions below and above a level line.
    static constexpr float levelSpacing = 80;

    // The finger.
    static bool touched;
    static engine::Vec2 touchPosScreen; // screen points
    static engine::Vec2 touchPos;       // converted at the end of each game update
    static engine::Vec2 touchPosOld;

    // The view. The offset falls by `gameScale` squared for each unit that the view climbs.
    static engine::Vec2 offset;
    static float topVisibleY;
    static float bottomVisibleY;

    // The playfield, as `FitToScreen` leaves it.
    static int cellsWide;
    static int cellsHigh;
    static float gameScale; // screen points per world unit
    static float gameScaleInv;
    static float gameWidth;
    static float gameHeight;
    static float gameHalfWidth;
    static float gameHalfHeight;
    static float gameLoopWidth; // of a track that carries its riders off one side and back in on the other

    // Places on the screen, in points.
    static float safeAreaTop;
    static float safeAreaBottom;
    static float diamondCollectX;
    static float diamondCollectY;
    static float monsterMouthY;

    // The run.
    static int activeSeed;
    static std::shared_ptr<DailyChallengeData> currentDailyChallange;
    static std::shared_ptr<ChallengeInfo> activeChallenge;
    static bool doClearedAnimation; // owed by the challenges dialog
    static float difficulty;        // 0..1
    static int diamondsNeeded;      // how many diamonds the layouts may still place
    static float speedModifier;     // short screens scroll more slowly

    // The developer's switches.
    static bool showDemoHand;
    static bool screenshotMode;

    // The clocks.
    static float time;         // seconds in this frame
    static float monsterTime;  // the same, slowing to a halt once a run has ended
    static float pulse_normal; // rises by 1 in two seconds of `monsterTime`
    static float pulse_phased; // rests for a second, then rises by 0.5 in a second

    // The game's layers that gizmos go on.
    static engine::Container* shadowLayer;
    static engine::Container* baseLayer;
    static engine::Container* markerLayer;

    // Null until `Init`.
    static std::shared_ptr<ObjectPool<Path>> paths;
    static std::shared_ptr<ObjectPool<Shadow>> shadows;
    static std::shared_ptr<ObjectPool<Block>> blocks;
    static std::shared_ptr<ObjectPool<Saw>> saws;
    static std::shared_ptr<ObjectPool<Blade>> blades;
    static std::shared_ptr<ObjectPool<Follower>> followers;
    static std::shared_ptr<ObjectPool<Dropper>> droppers;
    static std::shared_ptr<ObjectPool<Grower>> growers;
    static std::shared_ptr<ObjectPool<Blowfish>> blowfish;
    static std::shared_ptr<ObjectPool<Stretch>> stretch;
    static std::shared_ptr<ObjectPool<Diamond>> diamonds;
    static std::shared_ptr<ObjectPool<ModifierFloat>> modifierFloats;
    static std::shared_ptr<ObjectPool<ModifierMovePoint>> modifierMovePoints;
    static std::shared_ptr<ObjectPool<ContraptionEnd>> contraptionEnds;
    static std::shared_ptr<ObjectPool<LevelEnd>> levelEnds;
    static std::shared_ptr<ObjectPool<ScoreMarker>> scoreMarkers;
    static std::shared_ptr<ObjectPool<engine::Sprite>> debugMarkers;

    /// Every gizmo in play, the oldest first.
    static std::vector<Gizmo*> activeGizmos;

    /// Scales the playfield to the width of the screen.
    static void FitToScreen();

    /// Advances the clocks by a frame of gameplay time, and updates the visible band.
    static void CalcPulses(float timeSinceLastFrame);

    /// Derives `topVisibleY` and `bottomVisibleY` from `offset`.
    static void UpdateVisibleBand();

    /// From a point of the base layer to the GUI stage.
    static engine::Vec2 CalcScreenPos(engine::Vec2 gamePos);

    /// The daily challenge has a leaderboard for each weekday.
    static Leaderboards FindLeaderboardForDate(const engine::DateTime& date);

    /// Makes and fills the pools. The geometry must be set.
    static void Init();

    /// The root track of a contraption; null while there is no base layer.
    static Path* AddPathToBase(bool showDots);
    static Path& AddPathToPath(Path& parent, bool showDots);

    /// A monster, a diamond or a modifier; null for the kinds that have their own operations.
    static Gizmo* AddGizmo(Path& parent, GizmoTypes gizmoType);

    static Block& AddBlock(Path& parent, float positionOffset);
    static Saw& AddSaw(Path& parent, float positionOffset);
    static Dropper& AddDropper(Path& parent, float positionOffset);
    static Follower& AddFollower(Path& parent, float positionOffset);
    static Stretch& AddStretch(Path& parent, float positionOffset);
    static Blowfish& AddBlowfish(Path& parent, float positionOffset, float animationOffset, float animationVelocity);
    static Blade& AddBlade(Path& parent, float positionOffset, float rotationOffset);

    /// Spends one of `diamondsNeeded`; null when there is none to spend.
    static Diamond* AddDiamond(Path& parent, float positionOffset);

    /// A grower on a curve through `points`, which sways on a small circle that rides on `line`.
    static Grower& AddGrower(Path& line, float currentY, float positionOffset, std::span<const engine::Vec2> points,
                             float growerPosition);

    static ModifierFloat& AddModifierFloat(Path& parent, std::string_view propName, float minValue, float maxValue,
                                           float speed, float offset, PathMotionTypes motionType);
    static ModifierMovePoint& AddModifierMovePoint(Path& parent, Path& target, int pointIdx);

    /// Leads a control point of `target` round a new root track, which it returns.
    static Path* AddCircleModifierPoint(Path& target, float x, float y, float radius, int pointIdx);

    static ContraptionEnd& AddContraptionEnd(Path& path, float y);
    static LevelEnd& AddLevelEnd(float y, LineListener& game, std::string_view text, int levelNr);
    static ScoreMarker& AddScoreMarker(float y, LineListener& game, std::string_view text);

    /// Takes a gizmo out of play and back to its pool, with its shadow.
    static void RemoveGizmo(Gizmo& gizmo);
    static void RemoveObsoleteGizmos();
    static void RemoveAllGizmos();

    /// A bar across the playfield that stays for good.
    static void AddDebugMarker(float y, const engine::Color& color);

    /// Logs how many objects each pool has had to make.
    static void LogObjectAmounts();
};

} // namespace gulpo
