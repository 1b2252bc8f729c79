/*
 * Runs the Files functions against real folders on disk and checks both what they return and what
 * they leave behind. Each test makes its own TempFolder, lays out the starting files, calls
 * WriteAtomic, Read or KeepAside, and then looks at the folder again. Tests that provoke an error
 * or a warning quiet the log first, and two of them collect its lines through a sink.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"
#include "TempFolder.h"

namespace {

using Files::ReadStatus;

TEST(FilesTest, WriteAtomicReplacesTheFileAndLeavesNothingElse) {
    TempFolder folder;
    const auto path = folder / "saves" / "Game Local Data.json";  // the folder is made on the way

    ASSERT_TRUE(Files::WriteAtomic(path, "old"));
    // The explicit length 9 (3 + 1 + 5) carries the zero byte along; built from the literal alone,
    // the string would end after "new" and a write that stops at a zero would go unnoticed.
    ASSERT_TRUE(Files::WriteAtomic(path, std::string("new\0bytes", 9)));

    EXPECT_EQ(TempFolder::ReadFile(path), std::string("new\0bytes", 9));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"Game Local Data.json"});
}

TEST(FilesTest, AWriteCutShortKeepsTheOldFileAndRemovesTheTemporary) {
    TempFolder folder;
    const auto path = folder / "preferences.json";
    ASSERT_TRUE(Files::WriteAtomic(path, "old content"));
    Log::SetQuiet(true);

    // The system refuses to let any file grow past 16 bytes: the write fails halfway, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // 4096 bytes overrun this limit, while the 11 bytes of "old content" fit. With SIGXFSZ ignored
    // the oversized write returns an error; the signal's default action would end the test
    // process.
    rlimit limit{16, 16};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_FALSE(Files::WriteAtomic(path, std::string(4096, 'x')));

    EXPECT_EQ(TempFolder::ReadFile(path), "old content");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"preferences.json"});
}

TEST(FilesTest, WriteReportsFailureWhereNoFileCanBeMade) {
    TempFolder folder;
    TempFolder::WriteFile(folder / "DATA", "a file where the data folder should be");
    std::filesystem::create_directories(folder / "taken" / "inside");
    std::vector<std::string> errors;
    Log::SetQuiet(true);
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });

    // Fails on the way to the file: "DATA" is itself a file, so nothing can be created beneath it.
    EXPECT_FALSE(Files::WriteAtomic(folder / "DATA" / "preferences.json", "{}"));
    EXPECT_FALSE(Files::WriteAtomic(folder / "taken", "{}"));  // a folder that cannot be replaced by a file

    // One Error line for each failed write; the sink drops the other levels.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("preferences.json"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken" / "inside"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"DATA", "taken"}));
}

TEST(FilesTest, ReadTellsMissingFromUnreadable) {
    TempFolder folder;
    TempFolder::WriteFile(folder / "file", std::string("a\0b", 3));
    std::filesystem::create_directory(folder / "folder");
    struct Case {
        std::string name;
        ReadStatus status;
    };
    for (const auto& [name, expected] : std::vector<Case>{
             {"file", ReadStatus::Ok}, {"missing", ReadStatus::Missing}, {"folder", ReadStatus::Unreadable}}) {
        ReadStatus status{};
        const auto bytes = Files::Read(folder / name, &status);
        EXPECT_EQ(status, expected) << name;
        EXPECT_EQ(bytes.has_value(), expected == ReadStatus::Ok) << name;
    }
    // The status pointer can be left out. An empty optional never equals a string, so this also
    // shows that the read succeeded.
    EXPECT_EQ(Files::Read(folder / "file"), std::string("a\0b", 3));
}

TEST(FilesTest, KeepAsideTakesTheFirstFreeNameAndSaysWhy) {
    TempFolder folder;
    TempFolder::WriteFile(folder / "preferences.json", "garbage");
    TempFolder::WriteFile(folder / "preferences.json.damaged-1", "an earlier one");
    std::string warning;
    Log::SetQuiet(true);
    Log::SetSink([&](Log::Level, std::string_view line) { warning = line; });

    const auto aside = Files::KeepAside(folder / "preferences.json", "not JSON");

    // "damaged-1" is taken, so the number goes up to 2 and the earlier copy stays as it was.
    EXPECT_EQ(aside, folder / "preferences.json.damaged-2");
    EXPECT_EQ(TempFolder::ReadFile(aside), "garbage");
    EXPECT_EQ(TempFolder::ReadFile(folder / "preferences.json.damaged-1"), "an earlier one");
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json"));
    EXPECT_NE(warning.find("not JSON"), std::string::npos);
    EXPECT_NE(warning.find("preferences.json.damaged-2"), std::string::npos);
}

}  // namespace
