/*
 * Kills the game over and over while it saves, and checks that no finished save is lost. Each
 * victim is a forked process that loads the records, reports their marks, and then raises and
 * saves one mark after another until SIGKILL ends it. The reports go through shared memory, which
 * the test can still read after the kill. The next victim must load marks at least as high as
 * those last reported saved.
 */
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/game_harness.h"
#include "support/saved_records.h"

namespace gulpo::test {
namespace {

using std::chrono::microseconds;
using Marks = std::array<std::atomic<int>, SAVED_RECORDS.size()>;

constexpr int KILLS = 200;

/// What a victim has told the test, in memory that outlives it.
struct Testimony {
    Marks loaded{};
    Marks saved{};
    std::atomic<bool> hasLoaded = false;
};

std::shared_ptr<Testimony> ShareTestimony() {
    // Shared and anonymous, so the mapping stays common to both processes across fork; ordinary
    // memory would be copied, and the victim's reports lost.
    void* memory = mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return {std::construct_at(static_cast<Testimony*>(memory)),
            [](Testimony* shared) { munmap(shared, sizeof *shared); }};
}

// Marked noexcept so that an exception ends the victim at once, instead of unwinding into the test
// runner that fork copied with it.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& dataFolder, Testimony& testimony) noexcept {
    // Has the kernel kill the victim if the test dies first, since the loop below has no end.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    GameHarness game(ReturningPlayer(nullptr, {.dataFolder = dataFolder}));
    game.WaitUntil("the records", [&] { return game.FindPage(); });
    for (std::size_t i = 0; i < SAVED_RECORDS.size(); ++i) {
        testimony.loaded[i] = SAVED_RECORDS[i].mark();
    }
    testimony.hasLoaded = true;

    for (std::size_t i = 0;; i = (i + 1) % SAVED_RECORDS.size()) {
        const int mark = SAVED_RECORDS[i].mark() + 1;
        SAVED_RECORDS[i].saveMark(mark);
        // Reported after the save has returned. A kill between the two lines leaves the store one
        // ahead of the report, which is why the test asks for at least the reported mark.
        testimony.saved[i] = mark;
    }
}

class KilledWhileSaving : public testing::Test {
protected:
    /// Launches the game in a process of its own, and kills it that long after its launch, or after it has loaded.
    void LaunchAndKill(bool awaitLoading, microseconds delay) {
        // Cleared before the fork, or the last victim's flag would end the wait too early.
        testimony->hasLoaded = false;
        const pid_t victim = fork();
        ASSERT_GE(victim, 0);
        if (victim == 0) {
            SaveUntilKilled(folder.path(), *testimony);
        }
        int status = 0;
        while (awaitLoading && !testimony->hasLoaded) {
            // With WNOHANG, 0 means that the victim is still running; anything else ends the test
            // rather than waiting forever.
            ASSERT_EQ(waitpid(victim, &status, WNOHANG), 0) << "the game did not start";
            std::this_thread::sleep_for(microseconds(200));
        }
        std::this_thread::sleep_for(delay);
        kill(victim, SIGKILL);
        waitpid(victim, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    }

    TempFolder folder;
    std::shared_ptr<Testimony> testimony = ShareTestimony();
};

TEST_F(KilledWhileSaving, LosesNothingThatWasSaved) {
    std::mt19937 random(1);
    for (int round = 0; round <= KILLS && !HasFailure(); ++round) {
        // A launch recovers the store and writes to it, so some die then as well.
        if (round % 4 == 0) {
            LaunchAndKill(/*awaitLoading=*/false, microseconds(random() % 60'000));
        }

        // Copied before the launch, as the new victim soon overwrites these marks with its own.
        std::array<int, SAVED_RECORDS.size()> saved{};
        std::ranges::copy(testimony->saved, saved.begin());
        LaunchAndKill(/*awaitLoading=*/true, microseconds(random() % 20'000));
        for (std::size_t i = 0; i < saved.size(); ++i) {
            EXPECT_GE(testimony->loaded[i], saved[i]) << SAVED_RECORDS[i].key << " in round " << round;
        }
    }
    // The marks are saved in turn, so one for the last record means that a victim got through all
    // of them.
    EXPECT_GT(testimony->saved.back(), 0) << "the game never got to save";
}

} // namespace
} // namespace gulpo::test
