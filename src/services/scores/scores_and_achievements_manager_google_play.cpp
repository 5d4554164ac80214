/*
 * Fills the cached score sets from the platform's games service. A load empties the board's lists
 * and sends three requests; `ScoresLoadedCallback` files each answer, and a request stays in
 * `_pendingRequests` until its rows are in and, for the two lists, the names of unknown players as
 * well. Once nothing is pending, `CheckForFinished` writes the names into the rows and ends the
 * load. One load runs at a time. Signing in is separate from this, and the key-value store
 * remembers whether it may happen by itself at the next start.
 */
#include "services/scores/scores_and_achievements_manager_google_play.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/online/games_service.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"
#include "platform/storage/prefs.h"
#include "services/scores/games_catalogue.h"

namespace gulpo {
namespace {

using engine::GamesService;
using engine::Log;
using engine::ScoreSpan;

constexpr std::string_view TAG = "[ScoresAndAchievementsManagerGooglePlay]";

constexpr int ROWS_PER_REQUEST = 100;

// Seconds for which loaded rows count as fresh.
constexpr float BEST_SCORE_RELOAD_INTERVAL = 180;
constexpr float RELOAD_INTERVAL = 60;

const engine::LocalUser& LocalUser() {
    return GamesService::instance().localUser();
}

float Now() {
    return static_cast<float>(engine::Time::timeSinceStart());
}

void StoreIgnoreAutoSignIn(bool ignore) {
    engine::Prefs& prefs = engine::Prefs::instance();
    prefs.SetInt(ScoresAndAchievementsManagerGooglePlay::IGNORE_AUTO_SIGN_IN_KEY, ignore ? 1 : 0);
    prefs.Save();
}

void EnableAutoSignIn() {
    StoreIgnoreAutoSignIn(false);
}

void DisableAutoSignIn() {
    StoreIgnoreAutoSignIn(true);
}

// A value outside the enumeration leaves the switch and gives nothing. `LoadScores` then takes all
// time, and `ShowLeaderboard` opens the list of all boards.
std::optional<ScoreSpan> SpanOf(LeaderboardTimeScopes timeScope) {
    switch (timeScope) {
    case LeaderboardTimeScopes::Daily:
        return ScoreSpan::Today;
    case LeaderboardTimeScopes::Weekly:
        return ScoreSpan::ThisWeek;
    case LeaderboardTimeScopes::AllTime:
        return ScoreSpan::AllTime;
    }
    engine::LogWarning("{} Unknown leaderboard time span: {}", TAG, static_cast<int>(timeScope));
    return std::nullopt;
}

bool IsOwn(const Score& row) {
    // Compares with the service's current user, whereas the queries of the base class compare with
    // `_localPlayerId`.
    return row.playerId == LocalUser().id;
}

} // namespace

ScoresAndAchievementsManagerGooglePlay::ScoresAndAchievementsManagerGooglePlay() {
    _achievementsSupported = true;
    _leaderboardsSupported = true;
}

void ScoresAndAchievementsManagerGooglePlay::Start() {
    // Comes before the check below, so the service is active even when the automatic sign-in is
    // off and the player signs in later through `WhenSignedIn`.
    GamesService::instance().Activate(MakeGamesConfiguration());
    if (engine::Prefs::instance().GetInt(IGNORE_AUTO_SIGN_IN_KEY) == 1) {
        Log("[ScoresAndAchievementsManagerGooglePlay NOT signing in!");
        return;
    }
    Log("[ScoresAndAchievementsManagerGooglePlay signing in!");
    GamesService::instance().SignIn([this](bool success) {
        if (success) {
            HandleSignedIn();
        } else {
            // The next start then returns early above. A later sign-in that succeeds through
            // `WhenSignedIn` turns the automatic one on again.
            DisableAutoSignIn();
        }
    });
}

void ScoresAndAchievementsManagerGooglePlay::SignOut() {
    DisableAutoSignIn();
}

// Both ways of signing in end here on success. Without the stored id, the base class could not
// tell the player's own rows from a rival's.
void ScoresAndAchievementsManagerGooglePlay::HandleSignedIn() {
    _localPlayerId = LocalUser().id;
    EnableAutoSignIn();
}

// Runs the action at once for a signed-in player, otherwise after a sign-in that succeeds. If it
// fails, the action is dropped and, unlike in `Start`, the stored choice stays as it was.
void ScoresAndAchievementsManagerGooglePlay::WhenSignedIn(std::function<void()> action) {
    if (LocalUser().authenticated) {
        action();
        return;
    }
    GamesService::instance().SignIn([this, action = std::move(action)](bool success) {
        if (success) {
            HandleSignedIn();
            action();
        }
    });
}

void ScoresAndAchievementsManagerGooglePlay::ShowLeaderboard(Leaderboards leaderboard,
                                                             LeaderboardTimeScopes timeScope) {
    WhenSignedIn([=] {
        const auto boardId = GetLeaderboardId(leaderboard);
        const auto span = SpanOf(timeScope);
        if (boardId && span) {
            GamesService::instance().ShowBoard(*boardId, *span);
        } else {
            GamesService::instance().ShowAllBoards();
        }
    });
}

void ScoresAndAchievementsManagerGooglePlay::ShowAchievements() {
    WhenSignedIn([] { GamesService::instance().ShowAchievements(); });
}

void ScoresAndAchievementsManagerGooglePlay::ReportAchievement(Achievements achievement, float progress) {
    if (const auto achievementId = GetAchievementId(achievement)) {
        // A progress of 120 is posted as 100, and one of -5 as 0.
        GamesService::instance().PostProgress(*achievementId, std::clamp(progress, 0.0f, 100.0f));
    }
}

void ScoresAndAchievementsManagerGooglePlay::ReportScore(std::int64_t score, Leaderboards leaderboard) {
    // Without a sign-in the score is only logged, not kept for later.
    if (!LocalUser().authenticated) {
        Log("Failure Trying to ReportScore...  connected?False leaderboards? ");
    } else if (const auto boardId = GetLeaderboardId(leaderboard)) {
        GamesService::instance().PostScore(score, *boardId);
    }
}

void ScoresAndAchievementsManagerGooglePlay::LoadScores(Leaderboards leaderboard, LeaderboardTimeScopes timeScope,
                                                        bool force) {
    Log("{} load scores: {}", TAG, NameOf(leaderboard));
    if (!MayLoad(leaderboard, force)) {
        return;
    }
    ScoreSet& set = GetScoreSet(leaderboard);
    // Answers are added to these lists rather than replacing them, so the old rows must go first.
    // Pointers from earlier queries end here. `localScores` is left as it is.
    set.friendScores.clear();
    set.globalScores.clear();
    // Both ranks stand at 1 until a row of the player's own brings the real one.
    set.friendRank = 1;
    set.globalRank = 1;
    _scoreLoadState = ScoreLoadStates::GlobalScores;
    // Tells `CheckForFinished` whose lists to complete.
    _currentLeaderboard = leaderboard;

    const ScoreSpan span = SpanOf(timeScope).value_or(ScoreSpan::AllTime);
    Log("{} Load leaderboard: {}", TAG, NameOf(leaderboard));
    if (const auto boardId = GetLeaderboardId(leaderboard)) {
        SendRequests(*boardId, span);
    } else {
        Log("[ScoresAndAchievementsManager] Error no leaderboard found");
        _scoreLoadState = ScoreLoadStates::Error;
    }
}

bool ScoresAndAchievementsManagerGooglePlay::MayLoad(Leaderboards leaderboard, bool force) {
    // Not even `force` gets past this. Pending requests are told apart by type alone, so the
    // answers of two loads would end each other's entries.
    if (!_pendingRequests.empty()) {
        Log("{} load scores:  still loading", TAG);
        return false;
    }
    if (!LocalUser().authenticated) {
        Log("{} not signed in", TAG);
        return false;
    }
    const float interval = leaderboard == Leaderboards::Best_Score ? BEST_SCORE_RELOAD_INTERVAL : RELOAD_INTERVAL;
    // A board never loaded has -1000 here, so at least 1000 seconds seem to have passed, more than
    // either interval. Another board than `Best_Score`, loaded at second 100, is skipped until
    // second 160.
    if (!force && Now() - GetScoreSet(leaderboard).lastScoreLoadTime < interval) {
        Log("{} skip load", TAG);
        return false;
    }
    return true;
}

void ScoresAndAchievementsManagerGooglePlay::SendRequests(const std::string& boardId, ScoreSpan span) {
    // The callback holds its own copy of `type`, because it may run after this function has
    // returned. The references are used only while sending.
    const auto send = [&](Request type, engine::ScoreStart start, engine::ScoreCollection collection) {
        GamesService::instance().LoadScores(
            {boardId, start, ROWS_PER_REQUEST, collection, span},
            [this, type](const engine::ScorePage& data) { ScoresLoadedCallback(data, type); });
    };
    // All three are marked before the first is sent. Marked one by one after sending, a request
    // answered at once would be erased too early and then stay pending.
    _pendingRequests = {Request::Friends, Request::Global, Request::Self};
    send(Request::Friends, engine::ScoreStart::TopScores, engine::ScoreCollection::Social);
    send(Request::Global, engine::ScoreStart::TopScores, engine::ScoreCollection::Public);
    // Centred on the player, so their row arrives even at rank 5000, far below the 100 rows of the
    // top list.
    send(Request::Self, engine::ScoreStart::PlayerCentred, engine::ScoreCollection::Public);
}

void ScoresAndAchievementsManagerGooglePlay::ScoresLoadedCallback(const engine::ScorePage& data, Request type) {
    Log("{} Loaded ~{} Scores", TAG, data.approximateCount);
    ScoreSet& set = GetScoreSet(GetLeaderboard(data.boardId));
    // Set before the check for rows, so an empty answer also counts as a load and holds back the
    // next unforced one.
    set.lastScoreLoadTime = Now();
    if (data.rows.empty()) {
        _pendingRequests.erase(type);
        return;
    }

    const std::vector<Score> rows = ReadRows(data.rows, type, set);
    FileRows(rows, type, set);
    if (type == Request::Self) {
        _pendingRequests.erase(type);
        Log("{} [loading] self complete", TAG);
    } else {
        // Passes on the duty to erase the request, which keeps the list pending until its names
        // are known. `Self` needs no such step, as its only wanted row is the player's.
        LoadNames(rows, type);
    }
}

// Of the rows around the player, only the player's own is wanted.
std::vector<Score> ScoresAndAchievementsManagerGooglePlay::ReadRows(const std::vector<engine::ScoreRow>& rows,
                                                                    Request type, ScoreSet& set) const {
    std::vector<Score> wanted;
    for (const engine::ScoreRow& row : rows) {
        Score score{.rank = row.rank,
                    .score = row.value,
                    .formattedScore = row.formattedValue,
                    .playerId = row.userId,
                    .leaderboard = set.leaderboard};
        Log("{} Loaded Score for playerId: {} is localPlayer: {}", TAG, row.userId, IsOwn(score) ? "True" : "False");
        // The player's name is at hand, so no request is needed for it. A `Self` row sets the
        // global rank, since it comes from the public list.
        if (IsOwn(score)) {
            score.alias = LocalUser().userName;
            (type == Request::Friends ? set.friendRank : set.globalRank) = score.rank;
            set.localScores.push_back(score);
            wanted.push_back(std::move(score));
        } else if (type != Request::Self) {
            // Names from earlier loads go in at once; other rows keep "Unknown" until
            // `CheckForFinished`.
            ApplyCachedName(score);
            wanted.push_back(std::move(score));
        }
    }
    return wanted;
}

// The public list comes out the same whichever of its two answers is first.
void ScoresAndAchievementsManagerGooglePlay::FileRows(const std::vector<Score>& rows, Request type, ScoreSet& set) {
    std::vector<Score>& list = type == Request::Friends ? set.friendScores : set.globalScores;
    // The top list goes in front and the player's single row behind. If a `Self` row of rank 250
    // is there first, ranks 1 to 100 are put before it; if it comes second, it is added after
    // them.
    list.insert(type == Request::Global ? list.begin() : list.end(), rows.begin(), rows.end());
    if (const auto own = std::ranges::find_if(list, IsOwn); own != list.end()) {
        // Keeps only the first of the player's rows. A player at rank 5 is in both public answers,
        // and the copy at the back goes.
        list.erase(std::remove_if(own + 1, list.end(), IsOwn), list.end());
    }
}

void ScoresAndAchievementsManagerGooglePlay::LoadNames(const std::vector<Score>& rows, Request type) {
    Log("{} [loading] for type {}", TAG, static_cast<int>(type));
    const std::string_view listName = type == Request::Global ? "global" : "friends";

    std::vector<std::string> uncachedIds;
    for (const Score& row : rows) {
        if (!IsOwn(row) && !_playerIdToNameDictionary.contains(row.playerId)) {
            uncachedIds.push_back(row.playerId);
        }
    }
    if (uncachedIds.empty()) {
        // With nothing to ask for, no callback follows, so the request must end here or the load
        // would stay pending.
        _pendingRequests.erase(type);
        Log("{} [loading] [empty] {} complete", TAG, listName);
        return;
    }
    // `listName` is a view of a string literal, so the callback can use it after this function has
    // returned.
    GamesService::instance().LoadUsers(uncachedIds, [this, type, listName](const auto& profiles) {
        for (const engine::UserProfile& profile : profiles) {
            _playerIdToNameDictionary[profile.id] = profile.userName;
        }
        // Ends the request even if some players are missing from the answer; their rows keep the
        // alias they have.
        _pendingRequests.erase(type);
        Log("{} [loading] {} complete", TAG, listName);
    });
}

void ScoresAndAchievementsManagerGooglePlay::ApplyCachedName(Score& row) const {
    if (const auto cached = _playerIdToNameDictionary.find(row.playerId); cached != _playerIdToNameDictionary.end()) {
        row.alias = cached->second;
    }
}

void ScoresAndAchievementsManagerGooglePlay::CheckForFinished() {
    if (_scoreLoadState == ScoreLoadStates::Done || !_pendingRequests.empty()) {
        return;
    }
    ScoreSet& set = GetScoreSet(_currentLeaderboard);
    // Both lists are gone through, because a name fetched for one may belong to a player who is
    // also on the other.
    for (std::vector<Score>* list : {&set.friendScores, &set.globalScores}) {
        for (Score& row : *list) {
            ApplyCachedName(row);
        }
    }
    _scoreLoadState = ScoreLoadStates::Done;
}

void ScoresAndAchievementsManagerGooglePlay::LoadScoresForLocalPlayer(Leaderboards leaderboard) {
    GetScoreSet(leaderboard).localScores.clear();
    Log("Load score for: {}", _localPlayerId);
}

} // namespace gulpo
