/*
 * Plays launches of a game against a save file in a temporary folder and checks what a later
 * launch reads back. Building a SaveFile is a launch and destroying it is the exit, while the
 * values in between go through the static functions of Save. The scopes in the tests are therefore
 * part of what they check: the file must be gone before the next launch opens the same path. The
 * fixture counts the errors that are logged, so a test can also tell that a failure was reported,
 * and how often.
 */
#include "engine/storage/save.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/log.h"
#include "engine/storage/save_file.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// While it exists, no file of this process can be written to.
class FullDisk {
public:
    FullDisk() {
        // Without this, a write beyond the limit would end the process by a signal instead of
        // failing with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops. The hard one stays, because a process without privileges
        // could not raise it again in the destructor.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

class SaveTest : public testing::Test {
protected:
    SaveTest() {
        Log::SetListener([this](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    }
    ~SaveTest() override {
        // The listener holds a pointer to this fixture, so it has to go before the fixture does.
        Log::SetListener({});
        fs::remove_all(folder);
    }

    // Makes no commit of its own: the value reaches the disk when the file is destroyed.
    void LaunchAndStore(int coins) {
        const SaveFile file(path);
        Save::SetInt("Coins", coins);
    }

    int CoinsAtLaunch() {
        const SaveFile file(path);
        return Save::GetInt("Coins", -1);
    }

    // The process number keeps runs at the same time apart. The space, question mark and percent
    // sign would be misread if the path were taken for a URI.
    const fs::path folder = fs::temp_directory_path() / fmt::format("zolvane save?{}%", getpid());
    const std::string path = folder / "save.db";
    int errors = 0;
};

TEST_F(SaveTest, KeepsValuesTypesAndDeletionsOverALaunch) {
    // The length is given because the text holds a zero byte, at which it would otherwise end.
    const std::string awkward("7\0'\xFF", 4);
    {
        SaveFile file(path);
        Save::SetInt("Wiped", 1);
        file.Commit();
        Save::DeleteAll();
        Save::SetInt("Gone", 1);
        Save::SetInt("Int", INT_MAX - 1);
        Save::SetFloat("Float", 3);
        Save::SetFloat("NaN", NAN);
        Save::SetString("Text", awkward);
        file.Commit();
        Save::Delete("Gone");
        // INT_MAX - 1 plus 5 would overflow; the sum has to stop at INT_MAX.
        Save::AddInt("Int", 5);
    }
    EXPECT_FALSE(Save::Has("Int"));

    const SaveFile file(path);
    EXPECT_EQ(Save::GetInt("Int"), INT_MAX);
    EXPECT_EQ(Save::GetFloat("Float"), 3);
    EXPECT_EQ(Save::GetString("Text"), awkward);
    EXPECT_FALSE(Save::Has("Gone") || Save::Has("Wiped"));
    // A value asked for as another type counts as absent and gives the fallback, and so does a
    // stored NaN.
    EXPECT_EQ(Save::GetInt("Float", -1), -1);
    EXPECT_EQ(Save::GetFloat("Int", -1), -1);
    EXPECT_EQ(Save::GetFloat("NaN", -1), -1);
    EXPECT_FALSE(Save::GetDate("Text"));
}

TEST_F(SaveTest, ThreadsLoseNoWrites) {
    {
        SaveFile file(path);
        const auto earn = [] {
            for (int coin = 0; coin < 2000; ++coin) Save::AddInt("Coins", 1);
        };
        // Declared after the file, the threads are joined before it is destroyed, so the last
        // write is in by then: 2 * 2000 coins.
        const std::jthread first(earn), second(earn);
        for (int frame = 0; frame < 50; ++frame) file.Commit();
    }
    EXPECT_EQ(CoinsAtLaunch(), 4000);
}

TEST_F(SaveTest, AKillLeavesWholeFrames) {
    constexpr int kGoods = 40;
    int paidBefore = 0;
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveFile file(path);
            for (int frame = 0;; ++frame) {
                const int paid = Save::AddInt("Paid", 1);
                for (int good = 0; good < kGoods; ++good) {
                    // Padding to 500 characters makes a frame of 40 goods about 20,000 characters
                    // long, which gives the kill something to cut through.
                    Save::SetString(fmt::format("Good{}", good), fmt::format("{:500}", paid));
                }
                file.Commit();
                if (frame == 0) close(ready[1]);
            }
        }
        // The read below ends only when no writing end is open any more, so the parent gives up
        // its own first. It then returns as soon as the child has committed its first frame.
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Each round waits 730 microseconds longer, so that the kills land at different points of
        // a frame.
        usleep(round * 730);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const SaveFile file(path);
        const int paid = Save::GetInt("Paid");
        // Each round commits at least one frame before its kill, so the count must have grown.
        ASSERT_GT(paid, std::exchange(paidBefore, paid));
        for (int good = 0; good < kGoods; ++good) {
            ASSERT_EQ(Save::GetString(fmt::format("Good{}", good)), fmt::format("{:500}", paid));
        }
    }
    EXPECT_EQ(errors, 0);
}

TEST_F(SaveTest, ADamagedFileIsKeptAsideAndTheLastGoodLaunchTakesItsPlace) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {".damaged", [&] { std::ofstream(path) << "not a database at all"; }},
        {".damaged-2", [&] { fs::resize_file(path, 0); }},
        {".damaged-3", [&] { std::fstream(path).seekp(4096) << std::string(4096, '\x7F'); }},
    };
    for (const auto& [suffix, damage] : damages) {
        SCOPED_TRACE(suffix);
        // The second launch finds 10 and leaves 20. Once the file is damaged the 20 is lost, and
        // the 10 comes back.
        LaunchAndStore(10);
        LaunchAndStore(20);
        damage();
        const auto size = fs::file_size(path);
        EXPECT_EQ(CoinsAtLaunch(), 10);
        EXPECT_EQ(fs::file_size(path + suffix), size);
        EXPECT_EQ(CoinsAtLaunch(), 10);
    }
    EXPECT_EQ(errors, 3);

    fs::remove(path);
    EXPECT_EQ(CoinsAtLaunch(), -1) << "deleting the save starts afresh";
}

TEST_F(SaveTest, ASecondInstanceIsRefusedAndHarmsNothing) {
    {
        const SaveFile first(path);
        Save::SetInt("Coins", 5);
        EXPECT_THAT([&] { SaveFile second(path); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_EQ(CoinsAtLaunch(), 5);
}

TEST_F(SaveTest, AFullDiskIsLoggedOnceAndTheWritesAreRetried) {
    {
        SaveFile file(path);
        Save::SetInt("Gone", 1);
        file.Commit();
        // Declared after the file, so it goes first: the disk has room again when the file makes
        // its last attempt on being destroyed.
        const FullDisk full;
        Save::Delete("Gone");
        for (int frame = 0; frame < 5; ++frame) {
            Save::AddInt("Coins", 1);
            file.Commit();
        }
    }
    EXPECT_EQ(errors, 1);
    const SaveFile file(path);
    EXPECT_EQ(Save::GetInt("Coins"), 5);
    EXPECT_FALSE(Save::Has("Gone"));
}

TEST_F(SaveTest, ALaunchOnAFullDiskStillReadsTheSave) {
    LaunchAndStore(10);
    {
        // Here the disk is full before the file is opened. It is freed by hand, since it would
        // otherwise outlive the file.
        std::optional<FullDisk> full(std::in_place);
        SaveFile file(path);
        Save::AddInt("Coins", 1);
        file.Commit();
        full.reset();
    }
    EXPECT_EQ(CoinsAtLaunch(), 11);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(fs::exists(path + ".damaged"));
}

TEST_F(SaveTest, AReadOnlySaveIsPlayedAndWrittenOnceItCanBe) {
    constexpr uid_t kNobody = 65534;  // root may write to anything
    LaunchAndStore(10);
    // Permissions do not hold root back, so root steps down to another user; anyone else makes the
    // folder read-only instead.
    const bool wasRoot = geteuid() == 0 && seteuid(kNobody) == 0;
    if (!wasRoot) fs::permissions(folder, fs::perms(0555));
    {
        SaveFile file(path);
        Save::AddInt("Coins", 1);
        file.Commit();
        EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
        fs::permissions(folder, fs::perms(0755));
    }
    EXPECT_EQ(CoinsAtLaunch(), 11);
    EXPECT_EQ(errors, 1);
}

}  // namespace
