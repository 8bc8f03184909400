/*
 * Runs preferences against real files in a temporary folder, through the engine and through the
 * file storage directly. The storage writes a draft, syncs it and renames it into place, and calls
 * AfterStep after each step. Two subclasses use that hook to end the process or to throw at a
 * chosen step, and the tests then look at what is left on disk. The others restart the engine to
 * see what is saved, loaded, or kept aside as damaged.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/FilePreferenceStorage.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

class PreferencesTest : public EngineTest {
protected:
    // The data directory takes effect when the engine starts, hence the restart.
    void StartIn(const std::string& directory)
    {
        Headless().Device.DataDirectory = directory;
        Restart();
    }

    std::string TextOf(const std::string& file) const
    {
        // A file that does not exist reads as empty text, so a comparison fails with a message
        // instead of an exception.
        return std::string(AsText(ReadFile(_folder.Path() + "/" + file).value_or(Bytes())));
    }

    TempFolder _folder;
};

// Ends the process in the middle of a write, with no destructor run.
class DyingStorage final : public FilePreferenceStorage {
public:
    DyingStorage(std::string directory, Step last) : FilePreferenceStorage(std::move(directory)), _last(last) {}

private:
    void AfterStep(Step step) override
    {
        if (step == _last)
            _exit(9);
    }

    Step _last;
};

// Fails at one step of a write as a full disk would, with the rest of the program going on.
class FailingStorage final : public FilePreferenceStorage {
public:
    FailingStorage(std::string directory, Step failing) : FilePreferenceStorage(std::move(directory)), _failing(failing)
    {}

private:
    void AfterStep(Step step) override
    {
        if (step == _failing)
            throw std::system_error(ENOSPC, std::generic_category(), "the disk is full");
    }

    Step _failing;
};

TEST_F(PreferencesTest, ValuesOutlastTheRunAndKeepTheirTypes)
{
    // None of these folders exist yet, so saving has to create the whole path.
    StartIn(_folder.Path() + "/not/made/yet");
    Preferences::SetString("text", "лиса \"1\"\n");
    // The smallest int, written as a subtraction because 2147483648 by itself does not fit an int.
    Preferences::SetInt("int", -2147483647 - 1);
    Preferences::SetFloat("float", 0.3f);
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    // Deleted after the explicit Save, so the key stays away only if ending the run saves as well.
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetString("text"), "лиса \"1\"\n");
    EXPECT_EQ(Preferences::GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.3f);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // A value stored under another type is not converted: text read as a number, or a number read
    // as text, gives the fallback.
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");
}

TEST_F(PreferencesTest, NumbersThatDoNotFitReadAsTheFallback)
{
    // The first number is beyond the range of an int, the second beyond that of a float.
    _folder.Write("preferences.json", R"({"long": 99999999999, "huge": 1e300})");
    StartIn(_folder.Path());
    EXPECT_EQ(Preferences::GetInt("long", 1), 1);
    EXPECT_EQ(Preferences::GetFloat("huge", 1), 1);
}

TEST_F(PreferencesTest, AWriteCutShortAtAnyStepLeavesTheOldTextOrTheNew)
{
    using WriteStep = FilePreferenceStorage::Step;
    FilePreferenceStorage storage(_folder.Path());
    for (const WriteStep step : {WriteStep::Created, WriteStep::Written, WriteStep::Synced, WriteStep::Renamed}) {
        storage.Write("old");
        // EXPECT_EXIT runs the write in a child process, so the exit ends only that child, while
        // its changes to the folder stay for the parent to read. Only the rename makes the new
        // text visible; after each earlier step the old one is still whole.
        EXPECT_EXIT(DyingStorage(_folder.Path(), step).Write("new and longer"), testing::ExitedWithCode(9), "");
        EXPECT_EQ(storage.Read(), step == WriteStep::Renamed ? "new and longer" : "old");
    }
}

TEST_F(PreferencesTest, ACopyCutShortAtAnyStepNeverTakesTheCopysName)
{
    using WriteStep = FilePreferenceStorage::Step;
    FilePreferenceStorage storage(_folder.Path());
    storage.Write("old");
    for (const WriteStep step : {WriteStep::Created, WriteStep::Written, WriteStep::Synced, WriteStep::Renamed}) {
        EXPECT_EXIT(DyingStorage(_folder.Path(), step).KeepCopy(), testing::ExitedWithCode(9), "");
        // Renamed has to stay last in the list: the copy it leaves would make the check for
        // absence fail in any later round.
        EXPECT_EQ(std::filesystem::exists(_folder.Path() + "/preferences.json.damaged"), step == WriteStep::Renamed);
        EXPECT_EQ(storage.Read(), "old");
    }
    EXPECT_EQ(TextOf("preferences.json.damaged"), "old");
}

TEST_F(PreferencesTest, AWriteOrACopyThatFailsLeavesNoDraftBehind)
{
    using WriteStep = FilePreferenceStorage::Step;
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    };
    FilePreferenceStorage storage(_folder.Path());
    storage.Write("old");
    // Renamed is left out, because by then the draft already has its final name and there is
    // nothing to clean up.
    for (const WriteStep step : {WriteStep::Created, WriteStep::Written, WriteStep::Synced}) {
        EXPECT_THROW(FailingStorage(_folder.Path(), step).Write("new"), std::system_error);
        EXPECT_THROW(FailingStorage(_folder.Path(), step).KeepCopy(), std::system_error);
        EXPECT_THAT(files(), testing::ElementsAre("preferences.json"));
    }
    // A disk that is full indeed.
    std::filesystem::create_symlink("/dev/full", _folder.Path() + "/preferences.json.new");
    // The draft's name now leads to /dev/full, where every write fails for lack of space. The
    // listing below also shows that the links themselves were removed.
    EXPECT_THROW(storage.Write("new"), std::system_error);
    std::filesystem::create_symlink("/dev/full", _folder.Path() + "/preferences.json.damaged.new");
    EXPECT_THROW(storage.KeepCopy(), std::system_error);
    EXPECT_THAT(files(), testing::ElementsAre("preferences.json"));
    EXPECT_EQ(storage.Read(), "old");
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptAside)
{
    ExpectLog("kept aside");
    for (const char* damaged : {R"({"a": "cut of)", "[1]"}) {
        // Moves the engine off the folder first. Ending a run saves, and that could otherwise
        // replace the damaged file before it has been read.
        StartIn("");
        _folder.Write("preferences.json", damaged);
        StartIn(_folder.Path());
        Preferences::SetInt("fresh", 1);
        Preferences::Save();
    }
    // The second copy gets a number instead of overwriting the first. "[1]" is valid JSON, but it
    // is a list and not an object of keys, so it counts as damaged too.
    EXPECT_EQ(TextOf("preferences.json.damaged"), R"({"a": "cut of)");
    EXPECT_EQ(TextOf("preferences.json.damaged-2"), "[1]");
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
}

TEST_F(PreferencesTest, AnUnwritableDirectoryWarnsOnceAndSavingResumesWhenItCan)
{
    // An ordinary file stands where a folder is needed, so the data directory cannot be created
    // below it.
    const std::string obstacle = _folder.Write("obstacle", "");
    StartIn(obstacle + "/data");
    ExpectLog("cannot be saved");
    for (int value = 1; value <= 3; ++value) {
        Preferences::SetInt("count", value);
        Preferences::Save();
    }
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(CountInLog("cannot be saved"), 1);

    // With the obstacle gone, the value held in memory is written when the run ends and read back
    // by the next one.
    std::filesystem::remove(obstacle);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
}

} // namespace
