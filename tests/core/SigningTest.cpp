/*
 * Checks how progress, server answers and settings are kept from being altered or half applied.
 * SecureProgress writes each value to Preferences next to a signature under the same key with
 * "_sig" added, so the tests tamper through Preferences, call Restart to have everything read
 * afresh, and then ask SecureProgress. A value that fails is treated as absent, and the stored
 * file is copied aside before such a value is written over. Server answers are checked with the
 * public modulus in ServerSettings, which the last test loads from files.
 */
#include "core/ServerSettings.h"
#include "core/progress/PuzzleConfig.h"
#include "core/progress/SecureProgress.h"
#include "engine/scene/FieldValue.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using testing::HasSubstr;
using SigningTest = EngineTest;

// printf '%s' TEXT | openssl dgst -sha256 -hmac 'ключ phrase'
TEST_F(SigningTest, SignaturesAgreeWithOpenssl)
{
    ServerSettings::Current().KeyPhrase = "ключ phrase";
    // The signature depends on the install id, which is otherwise random, so it has to be fixed
    // before the first signed write.
    Preferences::SetString("progress_install_id", "install");
    SecureProgress::SetInt("progress_completions", 3);
    EXPECT_EQ(Preferences::GetString("progress_completions"), "3");
    EXPECT_EQ(Preferences::GetString("progress_completions_sig"),
              "4cfe72b7e843945ba3390b109d3532dcd1a54b87716e2d2322af13fe3680a905");
    EXPECT_EQ(PuzzleConfig::LoginHash("device"), "9eeb88a2a25d4734aa903d2585f7f411efd1febb230d4ffd4e21102b09082b63");
}

// printf '%s' 'UpdateInfo|dévice|-7||n' | openssl dgst -sha256 -sign KEY | base64, with a key that was thrown away
TEST_F(SigningTest, OnlyTheAnswerThatOpensslSignedVerifies)
{
    const std::string modulus = "joFlSEwH7W5rwTy2LY92xaTlJE59PWOeq0sEOvP9GDSQzUihv41gbZjWjybvInWATdhvkptHxm/"
                                "qUeyBNgqFH2zSN76YTTQmLv1kznq+h1Yt0C1u6jcUbQWyPi0N7ZP3P4Wm3BgK/"
                                "K5up+yBReeEQN4C4cTpXgBhkuuqxGpN+cmPh1OGkH+L9eveOVX8nuJc07YAe8vBi+"
                                "hAHpI9JjP57KhEgZzCj2hudcFk0fa3EsZJdjBgYCdu8yxN5qGPIOouv5rzpOgqflmwHm9TY42Q/"
                                "CtYLSTOlcjSwrRpr3GK2GwJRd7MMeTjujnAK8v75Qf/+VK+/VylhPOYiXnMqbqWIQ==";
    const std::string signature =
        "JBvAC6wmXSpeHYIW5xL33O3XM0ux6JC4pA7Lgg/3U0xc67Hy/"
        "Lpp26iKt8ShllYFiFErutOqMz+e3FY3UiMzUBfRvKwadeJSPvt7alQe0HGdLYN2YWZ6/x/"
        "+JnVQOtlPf0JvTeo+hOhLb8EFKBckei8uLuODgP6vZoWSgDEYD8F9z5+"
        "FyOw1h8cGgHU0vReHID7zY5tXHx1OG9QggjYU0iMjrvZlogpUK9WSK3n7GROhaZzSUUggy/"
        "VKxCXY2sspeToEceyoW9VKr8L9Ptn8c2p1W5tLnH/ato3rbbHJm49phwtpUVZe0iSQE0Xgi01X1Ki78om1CS839ra7b1xcqQ==";
    // The fields are joined by bars, with null as an empty text, which gives the two bars in a row
    // in the signed line.
    const auto verifies = [](const std::string& sign, int number = -7) {
        return PuzzleConfig::VerifyAnswer(sign, {"UpdateInfo", "dévice", number, nullptr, "n"});
    };

    ServerSettings::Current().AnswerKeyModulus = modulus;
    EXPECT_TRUE(verifies("rsa:" + signature));
    EXPECT_FALSE(verifies("rsa:" + signature, 7));
    // The prefix is needed and its case matters. 340 of the 344 characters decode to 255 bytes,
    // one short of the key's 256. The modulus used as a signature has the right length, but a
    // signature must be a smaller number than the modulus.
    for (const std::string& bad : {"RSA:" + signature, signature, "rsa:" + signature.substr(0, 340), "rsa:" + modulus,
                                   "rsa:" + signature + "AAAA", std::string("rsa:not Base64"), std::string("rsa:")})
        EXPECT_FALSE(verifies(bad)) << bad;

    // With a modulus that can not be a key, even the genuine signature must be refused, and so
    // must a bare prefix.
    for (const char* unusable : {"", "AAAA", "AQ==", "?"}) {
        ServerSettings::Current().AnswerKeyModulus = unusable;
        EXPECT_FALSE(verifies("rsa:" + signature) || verifies("rsa:")) << unusable;
    }
}

TEST_F(SigningTest, NoncesAndInstallIdsAreFreshHexadecimalTexts)
{
    const auto hex32 = testing::MatchesRegex("[0-9a-f]{32}");
    EXPECT_THAT(PuzzleConfig::NewNonce(), hex32);
    EXPECT_NE(PuzzleConfig::NewNonce(), PuzzleConfig::NewNonce());
    EXPECT_THAT(SecureProgress::SignDeviceId(), hex32);
    // The install id is stored as soon as it is made. Were it lost, all that was signed with it
    // would fail after a restart.
    EXPECT_THAT(Headless().StoredPreferences.value(), HasSubstr(SecureProgress::SignDeviceId()));
}

TEST_F(SigningTest, AnEditedValueIsAbsentWithOneWarningUntilItIsWrittenAgain)
{
    SecureProgress::SetInt("edited", 3);
    SecureProgress::SetInt("unsigned", 3);
    SecureProgress::SetInt("honest", 9);
    Preferences::SetString("edited", "9");
    // This signature is genuine for the text "9", but under another key. It would pass if the key
    // were not part of what is signed.
    Preferences::SetString("edited_sig", Preferences::GetString("honest_sig"));
    Preferences::DeleteKey("unsigned_sig");
    Restart();

    ExpectLog("failed its signature and is ignored");
    // The edited value is read twice, yet it may warn only once.
    for (const char* key : {"edited", "unsigned", "edited"})
        EXPECT_EQ(SecureProgress::GetInt(key, -1), -1);
    EXPECT_EQ(CountInLog("Progress value 'edited' failed"), 1);
    EXPECT_EQ(SecureProgress::GetInt("honest"), 9);
    // Reading a failed value leaves what is stored as it was.
    EXPECT_EQ(Preferences::GetString("edited"), "9");

    ExpectLog("the preferences were copied to memory");
    SecureProgress::SetInt("edited", 4);
    Restart();
    EXPECT_EQ(SecureProgress::GetInt("edited"), 4);
}

TEST_F(SigningTest, AValueSignedWithTheDevicesIdentifierIsAcceptedAndSignedAnew)
{
    Headless().Device.Identifier = "old-tablet";
    // Signed with the device's identifier in the place of the install id.
    SecureProgress::SetSigned("key", "value", SecureProgress::SignValue("old-tablet", "key", "value"));
    Restart();
    EXPECT_EQ(SecureProgress::GetString("key"), "value");
    SecureProgress::SetString("other", "value");

    // With another identifier the old signature could no longer pass, so the value can only be
    // read if it was signed anew and stored.
    Headless().Device.Identifier = "n/a";
    Restart();
    EXPECT_EQ(SecureProgress::GetString("key"), "value");
    // A signature made anew is no failure, so nothing is copied aside.
    SecureProgress::SetString("key", "newer");
}

// As when the install id was edited, or another key phrase signed the values.
TEST_F(SigningTest, ProgressThatFailsItsSignatureIsCopiedAsideOnceBeforeItIsWrittenOver)
{
    const TempFolder folder;
    const auto textOf = [&](const std::string& name) {
        return std::string(AsText(ReadFile(folder.Path() + "/" + name).value_or(Bytes())));
    };
    const auto isAside = [&](const char* suffix) {
        return std::filesystem::exists(folder.Path() + "/preferences.json.damaged" + suffix);
    };
    // A copy from earlier takes the plain name, so the new one has to be numbered and must leave
    // the old one alone.
    folder.Write("preferences.json.damaged", "older");
    Headless().Device.DataDirectory = folder.Path();
    Restart();
    for (const char* key : {"read", "written", "deleted", "kept"})
        SecureProgress::SetInt(key, 1);
    // The values were signed with the former id, so this one change makes all four fail.
    Preferences::SetString("progress_install_id", "another");
    Preferences::Save();
    Restart();

    ExpectLog("failed its signature and is ignored");
    ExpectLog("the preferences were copied to " + folder.Path() + "/preferences.json.damaged-2");
    EXPECT_EQ(SecureProgress::GetInt("read", -1), -1);
    EXPECT_EQ(SecureProgress::GetInt("kept", -1), -1);
    // Neither reading failed values nor writing an unrelated one calls for a copy. Only writing
    // over a failed value does.
    SecureProgress::SetInt("fresh", 1);
    EXPECT_FALSE(isAside("-2"));
    const std::string replaced = textOf("preferences.json");
    {
        // Three failed values are replaced in one batch, and the copy must show the file as it was
        // before the first of them.
        const SecureProgress::Batch batch;
        SecureProgress::SetInt("written", 2);
        SecureProgress::Delete("deleted");
        SecureProgress::SetInt("read", 2);
    }
    EXPECT_EQ(textOf("preferences.json.damaged-2"), replaced);
    EXPECT_EQ(textOf("preferences.json.damaged"), "older");
    EXPECT_EQ(CountInLog("copied to"), 1);
    // Two of these were written over without being read, so a write checks the old signature too.
    for (const char* key : {"read", "written", "deleted", "kept"})
        EXPECT_EQ(CountInLog(fmt::format("'{}' failed", key)), 1) << key;

    // What was written over is gone from the file; what was not stays, and needs no second copy.
    Restart();
    EXPECT_EQ(SecureProgress::GetInt("written"), 2);
    EXPECT_EQ(SecureProgress::GetInt("kept", -1), -1);
    // "kept" still fails, but it is already in the copy, so no third file is made.
    SecureProgress::SetInt("fresh", 2);
    EXPECT_FALSE(isAside("-3"));
    EXPECT_EQ(CountInLog("copied to"), 1);
}

TEST_F(SigningTest, AFailedValueIsNotWrittenOverUntilACopyOfTheFileIsOnDisk)
{
    const TempFolder folder;
    const auto stored = [&] {
        return nlohmann::json::parse(AsText(ReadFile(folder.Path() + "/preferences.json").value_or(Bytes())));
    };
    Headless().Device.DataDirectory = folder.Path();
    Restart();
    for (const char* key : {"written", "deleted", "kept"})
        SecureProgress::SetInt(key, 1);
    Preferences::SetString("progress_install_id", "another");
    Preferences::Save();
    const nlohmann::json before = stored();
    Restart();

    // Where the copy is drafted, something stands in its way.
    const std::string obstacle = folder.Write("preferences.json.damaged.new/file", "");
    ExpectLog("failed its signature and is ignored");
    ExpectLog("The preferences cannot be copied aside");
    SecureProgress::SetInt("written", 2);
    SecureProgress::Delete("deleted");
    SecureProgress::SetInt("fresh", 1);
    // The new values count at once in memory, while the file keeps the failed ones and their
    // signatures until they have been copied.
    EXPECT_EQ(SecureProgress::GetInt("written"), 2);
    EXPECT_EQ(SecureProgress::GetInt("deleted", -1), -1);
    for (const char* key : {"written", "written_sig", "deleted", "deleted_sig"})
        EXPECT_EQ(stored()[key], before[key]) << key;
    // A value that replaces no failed one is not held back.
    EXPECT_EQ(stored()["fresh"], "1");
    EXPECT_EQ(CountInLog("cannot be copied aside"), 1);

    // The next change, of any value, makes the copy, and what was held is written.
    std::filesystem::remove_all(std::filesystem::path(obstacle).parent_path());
    // Taken before the next write, so it has "fresh" as 1 beside the failed values, and the copy
    // must match that.
    const nlohmann::json aside = stored();
    ExpectLog("the preferences were copied to " + folder.Path() + "/preferences.json.damaged");
    SecureProgress::SetInt("fresh", 2);
    EXPECT_EQ(nlohmann::json::parse(AsText(ReadFile(folder.Path() + "/preferences.json.damaged").value())), aside);
    Restart();
    EXPECT_EQ(SecureProgress::GetInt("written"), 2);
    EXPECT_EQ(SecureProgress::GetInt("deleted", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_EQ(SecureProgress::GetInt("kept", -1), -1);
    EXPECT_EQ(SecureProgress::GetInt("fresh"), 2);
}

TEST_F(SigningTest, AnEmptyTextIsAValueButADeletedOrUnreadableOneIsNot)
{
    SecureProgress::SetString("key", "");
    EXPECT_EQ(SecureProgress::GetString("key", "x"), "");
    // Each text is stored and signed properly but is no int: letters, trailing text, and a number
    // beyond 2147483647. The default is returned.
    for (const char* text : {"abc", "12x", "99999999999"}) {
        SecureProgress::SetString("key", text);
        EXPECT_EQ(SecureProgress::GetInt("key", 7), 7);
    }
    SecureProgress::Delete("key");
    EXPECT_EQ(SecureProgress::GetString("key", "x"), "x");
    EXPECT_FALSE(Preferences::HasKey("key_sig"));
}

TEST_F(SigningTest, OnlyTheOutermostBatchSaves)
{
    {
        const SecureProgress::Batch outer;
        // A batch inside a batch. Its end must not save, as the outer one is still open, but reads
        // see the value already.
        SecureProgress::BeginBatch();
        SecureProgress::SetInt("batched", 1);
        SecureProgress::EndBatch();
        EXPECT_EQ(SecureProgress::GetInt("batched"), 1);
        EXPECT_THAT(Headless().StoredPreferences.value(), Not(HasSubstr("batched")));
    }
    EXPECT_THAT(Headless().StoredPreferences.value(), HasSubstr("batched"));
}

TEST_F(SigningTest, ASettingsFileOverridesTheKeysItNamesOrNothingAtAll)
{
    const TempFolder folder;
    WriteContent("settings.json", R"({"serverHost": "here", "keyPhrase": "shipped"})");
    // The file names only the host, so the port stays at its default, which neither file sets.
    ServerSettings::Load(folder.Write("good.json", R"({"serverHost": "there"})"));
    EXPECT_EQ(PuzzleConfig::ServerHost(), "there");
    EXPECT_EQ(PuzzleConfig::ServerPort(), 5015);

    EXPECT_THROW(ServerSettings::Load(folder.Path() + "/missing.json"), ContentError);
    // Broken JSON, no object, a key in the wrong case, a number for a text, an empty phrase, and a
    // port one above 65535. The last also has a valid phrase, which must not be taken over, as the
    // final check shows. The message has to name the file and fit on one line.
    for (const char* bad : {"{", "[]", R"({"keyphrase": "x"})", R"({"keyPhrase": 5})", R"({"keyPhrase": ""})",
                            R"({"keyPhrase": "x", "serverPort": 65536})"})
        EXPECT_THAT([&] { ServerSettings::Load(folder.Write("bad.json", bad)); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("bad.json"), Not(HasSubstr("\n")))));
    EXPECT_EQ(ServerSettings::Current().KeyPhrase, "shipped");
}

} // namespace
