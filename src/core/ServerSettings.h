#pragma once

#include <string>

// Where the game's server is, and the keys that the game shares with it. The key phrase also signs the child's
// progress, so the settings are loaded before the preferences are opened.
struct ServerSettings {
    // Empty when there is no server: then the game makes no attempt to reach one.
    std::string ServerHost;
    int ServerPort = 5015;
    std::string KeyPhrase;
    // In Base64. While it is empty, no answer of the server verifies.
    std::string AnswerKeyModulus;

    // Reads the content's settings.json and then, unless its name is empty, a file that overrides the keys it names.
    // Throws a ContentError of one line, and changes nothing, when either is unreadable or malformed.
    static void Load(const std::string& overrideFile = {});
    static ServerSettings& Current();
};
