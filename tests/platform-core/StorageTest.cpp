/*
 * Checks the two ways to files: PrivateStorage, which writes, reads and deletes inside one folder,
 * and PackageReader, which only lists and opens. Both take names relative to their root and must
 * refuse names that would leave it. Each test works in a TempDir of its own, so nothing carries
 * over from one to the next.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "platform/core/SafePath.h"
#include "platform/package/PackageReader.h"
#include "platform/storage/PrivateStorage.h"

using namespace Platform;

TEST(StorageTest, NamesThatLeaveTheFolderAreRefused)
{
    struct Case {
        const char* name;
        bool accepted;
    };
    // One leading slash is dropped, so /data.bin and data.bin name the same file. Empty parts, dot
    // parts and backslashes are refused, even where the path would end up inside the folder, as
    // with a/./b.
    const Case cases[] = {
        {"/data.bin", true},  {"data.bin", true},      {"a/b.csv", true}, {"..", false},  {"../x", false},
        {"a/../../x", false}, {"//etc/passwd", false}, {"a//b", false},   {"./a", false}, {"", false},
        {"/", false},         {"a\\..\\b", false},     {"a/./b", false},
    };
    TempDir dir;
    PrivateStorage storage(dir.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValidateRelativeName(c.name).ok(), c.accepted);
        EXPECT_EQ(storage.Write(c.name, "x").ok(), c.accepted);
    }
    // The explicit length keeps the NUL in the string; without it the name would end after the a
    // and be valid.
    EXPECT_FALSE(ValidateRelativeName(std::string("a\0b", 3)).ok());
}

TEST(StorageTest, WriteReadDeleteInThePrivateFolder)
{
    TempDir dir;
    PrivateStorage storage(dir.Path() / "nested");
    EXPECT_FALSE(storage.Exists("/data.bin"));
    // Ten bytes: a NUL, a 1 and the eight letters of snapshot. Content must be stored by length,
    // not up to the first NUL.
    ASSERT_TRUE(storage.Write("/data.bin", std::string("\0\x01snapshot", 10)).ok());
    EXPECT_TRUE(storage.Exists("/data.bin"));
    EXPECT_EQ(storage.Read("/data.bin").value(), std::string("\0\x01snapshot", 10));
    // Shorter than the first content, so bytes left over from it would show in the next read.
    ASSERT_TRUE(storage.Write("/data.bin", "second").ok());
    EXPECT_EQ(storage.Read("data.bin").value(), "second");
    EXPECT_TRUE(storage.Delete("/data.bin").ok());
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(storage.Delete("/data.bin").ok());
    EXPECT_FALSE(storage.Exists("/data.bin"));
    EXPECT_FALSE(storage.Read("/data.bin").ok());
}

namespace {

// The pid of a process that has ended (forked, exited and reaped).
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    // The child leaves with _exit so that it does not run the exit handlers or flush the buffers
    // it inherited from the test program.
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

TEST(StorageTest, OpeningTheFolderRemovesTemporaryFilesOfInterruptedWrites)
{
    TempDir dir;
    const std::string ended = std::to_string(EndedProcess());
    // The parent process is alive while the test runs, so a temporary file with its pid may still
    // be in use.
    const std::string running = std::to_string(::getppid());
    dir.Write("data.bin", "kept");
    dir.Write("data.bin.tmp-" + ended + "-1234567", "interrupted");
    dir.Write("sub/unlock.bin.tmp-" + ended + "-99", "interrupted");
    dir.Write("prefs.json.tmp-" + running + "-42", "still being written");
    // Has the .tmp- mark but no pid and number after it, so it must be left alone.
    dir.Write("notes.tmp-draft", "not ours");
    PrivateStorage storage(dir.Path());
    EXPECT_TRUE(storage.Exists("data.bin"));
    EXPECT_FALSE(storage.Exists("data.bin.tmp-" + ended + "-1234567"));
    EXPECT_FALSE(storage.Exists("sub/unlock.bin.tmp-" + ended + "-99"));
    EXPECT_TRUE(storage.Exists("prefs.json.tmp-" + running + "-42"));
    EXPECT_TRUE(storage.Exists("notes.tmp-draft"));
}

TEST(StorageTest, WriteIntoAnUnwritableFolderReportsTheFailure)
{
    TempDir dir;
    // A plain file named blocker makes it impossible to create the folder blocker/.
    dir.Write("blocker", "a file where a folder should be");
    PrivateStorage storage(dir.Path());
    const Status status = storage.Write("blocker/data.bin", "x");
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.error().empty());
}

TEST(PackageReaderTest, ListsCsvDirectlyInAFolderInCodePointOrder)
{
    TempDir dir;
    // Byte order puts 10 before 2, B before a, and the two-byte UTF-8 letter last. The upper-case
    // extension, the text file, the file in the subfolder and the bare .csv must not be listed,
    // nor the folder dir.csv made below.
    for (const char* name :
         {"Scripts/10.csv", "Scripts/2.csv", "Scripts/B.csv", "Scripts/a.csv", "Scripts/\xC3\xA9.csv",
          "Scripts/upper.CSV", "Scripts/notes.txt", "Scripts/PlayerResponse/r1.csv", "Scripts/.csv"}) {
        dir.Write(name, "x");
    }
    std::filesystem::create_directories(dir.Path() / "Scripts/dir.csv");
    PackageReader package(dir.Path());
    EXPECT_TRUE(package.DirectoryExists("Scripts"));
    EXPECT_TRUE(package.DirectoryExists("Scripts/PlayerResponse/"));
    EXPECT_FALSE(package.DirectoryExists("Missing"));
    EXPECT_FALSE(package.DirectoryExists("../"));
    EXPECT_EQ(package.ListCsv("Scripts"), (std::vector<std::string>{"Scripts/10.csv", "Scripts/2.csv", "Scripts/B.csv",
                                                                    "Scripts/a.csv", "Scripts/\xC3\xA9.csv"}));
    EXPECT_EQ(package.ListCsv("Scripts/PlayerResponse/"), (std::vector<std::string>{"Scripts/PlayerResponse/r1.csv"}));
    EXPECT_TRUE(package.ListCsv("Missing").empty());
}

TEST(PackageReaderTest, OpensFilesAsTextAndRefusesEscapes)
{
    TempDir dir;
    dir.Write("content/Audio/Config.csv", "a,b\n");
    // Lies beside the content folder, so it exists but is out of the reader's reach.
    dir.Write("secret.txt", "outside");
    PackageReader package(dir.Path() / "content");
    auto stream = package.Open("Audio/Config.csv");
    ASSERT_TRUE(stream.ok());
    std::ostringstream text;
    text << stream.value()->rdbuf();
    EXPECT_EQ(text.str(), "a,b\n");
    EXPECT_EQ(package.ReadText("/Audio/Config.csv").value(), "a,b\n");
    EXPECT_FALSE(package.Open("../secret.txt").ok());
    EXPECT_FALSE(package.ReadText((dir.Path() / "secret.txt").string()).ok());
    // A folder is not a file, so opening it must fail.
    EXPECT_FALSE(package.Open("Audio").ok());
    EXPECT_FALSE(package.Open("Audio/Missing.csv").ok());
}
