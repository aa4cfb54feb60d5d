/*
 * Checks the desktop behaviour of HostSystem's static calls: the main loop, the graphics context
 * and shader prefix, the font files, and starting other programs. The cases need no engine fixture
 * and share no state. The last one touches the real file system, since a file created by the
 * started program is the proof that its argument arrived intact.
 */
#include "engine/core/HostSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

using namespace engine;

// The desktop host: the loop runs until a frame says stop, and returns.
TEST(HostSystemTest, DesktopLoopRunsFramesUntilOneReturnsFalse) {
    int frames = 0;
    // Counts before comparing: calls 1 to 4 return true, the fifth finds 5 < 5 false and is the
    // last.
    HostSystem::runMainLoop([&] { return ++frames < 5; });
    EXPECT_EQ(frames, 5);
}

TEST(HostSystemTest, DesktopAsksForCoreContextAndShadersStartWithItsVersion) {
    const auto gl = HostSystem::glContext();
    EXPECT_FALSE(gl.es);
    EXPECT_EQ(gl.major * 10 + gl.minor, 33);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this line.
    EXPECT_EQ(HostSystem::shaderPrefix().rfind("#version 330 core\n", 0), 0u);
    EXPECT_FALSE(HostSystem::browser());
    EXPECT_TRUE(HostSystem::screenshots());
}

TEST(HostSystemTest, FontFilesAreTheDejaVuFacesInSystemFolders) {
    for (bool bold : {false, true}) {
        const auto files = HostSystem::fontFiles(bold);
        ASSERT_FALSE(files.empty());
        for (const auto& f : files) {
            EXPECT_TRUE(f.is_absolute()) << f;
            EXPECT_EQ(f.filename(), bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        }
    }
}

TEST(HostSystemTest, SpawningAProgramThatIsNotThereFailsWithItsName) {
    std::string error;
    EXPECT_FALSE(HostSystem::spawnDetached({"tiptoe-no-such-program-here"}, error));
    EXPECT_NE(error.find("tiptoe-no-such-program-here"), std::string::npos) << error;
    // Emptied so that the last check proves the empty command wrote a message of its own.
    error.clear();
    EXPECT_FALSE(HostSystem::spawnDetached({}, error));
    EXPECT_FALSE(error.empty());
}

// The argument reaches the program as one word: no shell sees it.
TEST(HostSystemTest, SpawnedProgramGetsItsArgumentsUntouched) {
    // Spaces, the semicolon, $( ) and the star would be split or expanded by a shell, and the file
    // would get another name. The process id keeps parallel runs apart.
    const auto marker = std::filesystem::temp_directory_path() /
                        ("tiptoe-host-spawn-" + std::to_string(::getpid()) + "; $(echo no) *");
    std::error_code ec;
    std::filesystem::remove(marker, ec);
    std::string error;
    ASSERT_TRUE(HostSystem::spawnDetached({"touch", marker.string()}, error)) << error;
    // The program runs detached, so the file may appear later. This polls for up to 500 times 10
    // ms, about 5 s, and stops as soon as the file is there.
    for (int i = 0; i < 500 && !std::filesystem::exists(marker, ec); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(marker, ec));
    std::filesystem::remove(marker, ec);
}
