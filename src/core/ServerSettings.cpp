/*
 * Loads the server's address and keys from settings.json and an optional override file, checks
 * them, and only then makes them current.
 */
#include "core/ServerSettings.h"

#include "engine/base/Static.h"
#include "engine/scene/FieldList.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace {

void ReadInto(ServerSettings& settings, const FieldValue& file)
{
    FieldList fields;
    fields.Add("serverHost", settings.ServerHost);
    fields.Add("serverPort", settings.ServerPort);
    fields.Add("keyPhrase", settings.KeyPhrase);
    fields.Add("answerKeyModulus", settings.AnswerKeyModulus);
    fields.Read(file);
    // The checks run after each file on the merged values, so settings.json has to pass even when
    // an override follows.
    if (settings.ServerPort < 1 || settings.ServerPort > 65535)
        file.Member("serverPort").Fail("expected a port from 1 to 65535");
    // Progress signed with an empty key could be forged by anyone.
    if (settings.KeyPhrase.empty())
        file.Member("keyPhrase").Fail("expected a phrase that is not empty");
}

} // namespace

void ServerSettings::Load(const std::string& overrideFile)
{
    // Filled as a local, so that an exception from either file leaves the current settings alone.
    ServerSettings settings;
    FieldValue::ReadFile("settings.json", [&](const FieldValue& file) { ReadInto(settings, file); });
    if (!overrideFile.empty()) {
        const auto bytes = ReadFile(overrideFile);
        if (!bytes)
            throw ContentError(overrideFile + ": the settings file cannot be read");
        const nlohmann::ordered_json json = FieldValue::Parse(AsText(*bytes), overrideFile);
        ReadInto(settings, FieldValue(json, overrideFile));
    }
    Current() = std::move(settings);
}

// One shared instance; until Load first succeeds it holds the defaults, port 5015 and empty
// strings.
ServerSettings& ServerSettings::Current()
{
    return Static<ServerSettings>();
}
