// A game killed at any moment keeps every write that had returned, and its file stays a store.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "tests/engine/store/TempDir.h"

using engine::Store;

namespace {

// The child: counts up from what the file holds, writing "k" and one new key per step, and
// reports each step to the parent once both writes have returned. Runs until killed.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int reportFd) {
    alarm(30);  // never outlive a parent that died
    auto store = Store::open(file);
    for (int i = store->getInt("k") + 1;; ++i) {
        store->setInt("k", i);
        store->setInt("n" + std::to_string(i), i);
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
    }
}

}  // namespace

TEST(StoreCrashSafety, EveryReturnedWriteSurvivesSigkill) {
    testutil::TempDir dir;
    const auto file = dir / "save.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> waitMs(0, 250);

    int previous = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(file, fds[1]);
        }
        close(fds[1]);

        // Listen for a random while (sometimes ~0 ms, killing it while it opens the file).
        std::vector<int> reported;
        auto readReports = [&](int timeoutMs) {
            pollfd p{fds[0], POLLIN, 0};
            while (poll(&p, 1, timeoutMs) > 0) {
                int buf[256];
                const ssize_t n = read(fds[0], buf, sizeof buf);
                if (n <= 0) return;
                reported.insert(reported.end(), buf, buf + n / static_cast<ssize_t>(sizeof(int)));
                timeoutMs = 0;
            }
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs(rng));
        while (std::chrono::steady_clock::now() < deadline) readReports(1);
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself: " << status;
        readReports(0);  // what it reported before it died
        close(fds[0]);

        auto store = Store::open(file);
        ASSERT_TRUE(store->persistent());
        ASSERT_TRUE(store->openNotice().empty()) << store->openNotice();
        const int last = reported.empty() ? previous : reported.back();
        EXPECT_GE(store->getInt("k"), last);
        for (const int i : reported) ASSERT_EQ(store->getInt("n" + std::to_string(i), -1), i);
        previous = store->getInt("k");
    }
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
    EXPECT_GT(previous, 0);
}
