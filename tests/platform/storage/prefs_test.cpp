/*
 * Puts the preferences store through crashes, damage, a full disk and a read-only folder, and
 * checks that saved values survive. The failures are real ones: a forked process is killed while
 * saving, and limits or permissions are changed for as long as a guard object lives. A test then
 * usually opens a new store on the same folder, since just that shows what reached the disk. Two
 * stores cannot have the folder open together, so scopes decide when one closes and the next may
 * open.
 */
#include <array>
#include <csignal>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/error.h"
#include "platform/runtime/log.h"
#include "platform/storage/database.h"
#include "platform/storage/prefs.h"
#include "support/temp_folder.h"

namespace gulpo::test {
namespace {

namespace fs = std::filesystem;
using engine::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;

// Reads in binary, so that the bytes can be compared exactly. A file that cannot be opened gives
// an empty string.
std::string ReadFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// While it lives, no file may grow beyond `bytes`.
class FullDisk {
public:
    // By default, SIGXFSZ would end the process at the first write beyond the limit. Ignoring it
    // turns that into an ordinary write error.
    explicit FullDisk(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Lowers just the soft limit; the hard one stays, so the destructor can raise the limit
        // again.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler;
    rlimit _before{};
};

/// While it lives, the folder and its files can only be read. Root would ignore that, and so becomes somebody else.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)), _user(geteuid()) {
        for (const auto& entry : fs::directory_iterator(_folder)) {
            fs::permissions(entry, static_cast<fs::perms>(0444));
        }
        fs::permissions(_folder, static_cast<fs::perms>(0555));
        // Comes last, because without root's rights the permissions above could no longer be
        // changed. For another user this changes nothing.
        EXPECT_EQ(seteuid(_user == 0 ? 65534 : _user), 0);
    }

    ~ReadOnlyFolder() {
        // The original user has to be back first, since only the owner or root may change
        // permissions.
        EXPECT_EQ(seteuid(_user), 0);
        fs::permissions(_folder, fs::perms::owner_all);
        for (const auto& entry : fs::directory_iterator(_folder)) {
            fs::permissions(entry, fs::perms::owner_read | fs::perms::owner_write);
        }
    }

private:
    fs::path _folder;
    uid_t _user;
};

class PrefsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }

    // The sink holds a pointer to this fixture and must be gone before the fixture is.
    void TearDown() override { engine::SetLogSink(nullptr); }

    /// Another process raises "count" and "copy" together and saves, over and over, and is killed after it has
    /// reported that many saves. Returns the last that it reported.
    int SaveUntilKilled(int saves, const std::function<void()>& whileRunning = nullptr) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            Prefs prefs(folder);
            // Goes on from the saved count, so repeated calls in one folder keep rising.
            for (int count = prefs.GetInt("count") + 1;; ++count) {
                prefs.SetInt("count", count);
                prefs.SetString("copy", std::to_string(count));
                // The count is reported after its save has returned, so the store may be ahead of
                // the last report but must not be behind it.
                if (!prefs.Save() || write(ends[1], &count, sizeof count) < 0) {
                    // Leaves without running the test framework's cleanup, which belongs to the
                    // parent.
                    _exit(1);
                }
            }
        }
        // With the parent's writing end closed, read() returns 0 once the child is dead; otherwise
        // the loop that drains the pipe would never end.
        close(ends[1]);

        int reported = 0;
        for (int left = saves; left > 0; --left) {
            EXPECT_GT(read(ends[0], &reported, sizeof reported), 0);
        }
        if (whileRunning) {
            whileRunning();
        }
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that the caller can open the store after it.
        waitpid(child, nullptr, 0);
        // Saves may have been reported between the last counted one and the kill; the last of them
        // is the one to return.
        while (read(ends[0], &reported, sizeof reported) > 0) {
        }
        close(ends[0]);
        return reported;
    }

    TempFolder temp;
    fs::path folder = temp.path();
    fs::path file = folder / Prefs::FILE_NAME;
    std::vector<std::string> log;
};

TEST_F(PrefsTest, KeepsValuesAndTheirTypesAcrossLaunches) {
    // The folder does not exist yet, and its name has characters with a meaning in SQL or in a
    // URI.
    const fs::path awkwardFolder = folder / "new" / "it's ?#% here";
    // The length of 26 includes the zero byte and the 0xFF, which is not valid UTF-8.
    const std::string awkward("'); DROP TABLE prefs; --\0\xFF", 26);
    {
        Prefs prefs(awkwardFolder);
        prefs.SetInt("number", -7);
        prefs.SetString("digits", "007");
        prefs.SetString("empty", "");
        prefs.SetString(awkward, awkward);
        prefs.SetInt("deleted", 1);
        EXPECT_TRUE(prefs.Save());
        // Not followed by a Save(); closing the store at the end of the scope has to write it.
        prefs.DeleteKey("deleted");
    }
    const Prefs prefs(awkwardFolder);
    EXPECT_EQ(prefs.GetInt("number"), -7);
    EXPECT_EQ(prefs.GetString("digits"), "007");
    EXPECT_EQ(prefs.GetString("empty", "fallback"), "");
    EXPECT_EQ(prefs.GetString(awkward), awkward);
    EXPECT_FALSE(prefs.HasKey("deleted"));
    EXPECT_EQ(prefs.GetInt("digits", 3), 3);
    EXPECT_EQ(prefs.GetString("number", "fallback"), "fallback");
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(PrefsTest, ASecondCopyIsRefusedAndTheFirstIsUnharmed) {
    const int reported = SaveUntilKilled(1, [this] { EXPECT_THROW(Prefs{folder}, engine::StartupError); });

    const Prefs first(folder);
    EXPECT_GE(first.GetInt("count"), reported);
    EXPECT_THROW(Prefs{folder}, engine::StartupError) << "also before the first has written anything";
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(PrefsTest, EverySaveThatReturnedSurvivesAKillWhole) {
    for (const int saves : {1, 20, 1200}) {
        const int reported = SaveUntilKilled(saves);
        const Prefs prefs(folder);
        EXPECT_GE(prefs.GetInt("count"), reported);
        // Both keys are set before each save, so differing values would mean that half a save was
        // kept.
        EXPECT_EQ(prefs.GetString("copy"), std::to_string(prefs.GetInt("count")));
    }
}

TEST_F(PrefsTest, EachDamagedStoreIsSetAsideAsItWas) {
    // Text in place of the database, a file cut in half, 4096 bytes overwritten in the middle, and
    // a sound database whose table has the wrong columns.
    const std::vector<std::function<void()>> damages = {
        [this] { std::ofstream(file) << "This was never a database."; },
        [this] { fs::resize_file(file, fs::file_size(file) / 2); },
        [this] { std::fstream(file).seekp(4096) << std::string(4096, 'x'); },
        [this] { engine::Database(file, "DROP TABLE prefs; CREATE TABLE prefs(other)"); },
    };
    Prefs(folder).SetInt("old", 1);

    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        damage();
        // Taken before the store opens, because opening moves the damaged file aside.
        damaged.push_back(ReadFile(file));
        log.clear();

        Prefs prefs(folder);
        EXPECT_THAT(log, ElementsAre(HasSubstr("is damaged")));
        EXPECT_FALSE(prefs.HasKey("old"));
        // Gives the next kind of damage a working store to spoil.
        prefs.SetInt("old", 1);
        EXPECT_TRUE(prefs.Save());
    }
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        // The copies are numbered from 1 in the order of the damage, so an earlier one must not be
        // overwritten.
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-" + std::to_string(index + 1)) == damaged[index]) << index;
    }
}

TEST_F(PrefsTest, AFullDiskLosesNothingAndTheNextSaveCatchesUp) {
    const std::string large(200'000, 'x');
    Prefs(folder).SetInt("old", 1);
    {
        Prefs prefs(folder);
        prefs.SetString("new", large);
        bool saved = false;
        {
            const FullDisk full(50'000);
            // The second attempt runs only if the first fails. Both do, as 200,000 bytes cannot
            // fit under the limit of 50,000, yet a single line is logged.
            saved = prefs.Save() || prefs.Save();
        }
        EXPECT_FALSE(saved);
        EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot save")));
        EXPECT_TRUE(prefs.Save());
    }
    {
        const FullDisk full(0);
        // Declared after the limit, so it is closed while nothing can be written. The 2 therefore
        // lives just in memory, and the next launch finds 1 again.
        Prefs prefs(folder);
        prefs.SetInt("old", prefs.GetInt("old") + 1);
        EXPECT_EQ(prefs.GetInt("old"), 2);
    }
    const Prefs prefs(folder);
    EXPECT_EQ(prefs.GetInt("old"), 1);
    EXPECT_TRUE(prefs.GetString("new") == large);
}

TEST_F(PrefsTest, AReadOnlyDiskShowsWhatWasSavedAndStaysUsable) {
    // Opens the store once straight after the kill, and once after a launch in between has opened
    // and closed it normally.
    for (const bool closedProperly : {false, true}) {
        const int reported = SaveUntilKilled(5);
        if (closedProperly) {
            const Prefs launch(folder);
        }
        log.clear();
        {
            const ReadOnlyFolder readOnly(folder);
            Prefs prefs(folder);
            EXPECT_GE(prefs.GetInt("count"), reported) << closedProperly;
            prefs.SetInt("count", -1);
            EXPECT_FALSE(prefs.Save());
            EXPECT_EQ(prefs.GetInt("count"), -1);
        }
        // Checked after the store has closed, so opening, the failed save and closing together log
        // one line.
        EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot write")));
        EXPECT_GE(Prefs(folder).GetInt("count"), reported);
    }
}

} // namespace
} // namespace gulpo::test
