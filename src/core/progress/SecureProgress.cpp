#include "core/progress/SecureProgress.h"

#include "core/progress/PuzzleConfig.h"
#include "core/progress/StoredText.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/crypto/Guid.h"
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"

#include <map>
#include <set>

namespace {

// Nothing for a value that is absent.
using StoredValue = std::optional<std::string>;

// A value with its signature, or nothing for a deletion.
struct Change {
    std::optional<std::pair<std::string, std::string>> Signed;
};

struct SecureState {
    std::string DeviceId;
    std::map<std::string, StoredValue, std::less<>> Cache;
    // The keys whose stored values failed their signatures in this run.
    std::set<std::string, std::less<>> Failed;
    bool IsFailedKeptAside = false;
    // Changes to failed values that wait for the stored file to be copied aside, by key.
    std::map<std::string, Change, std::less<>> Held;
    int BatchDepth = 0;
};

SecureState& State()
{
    return Static<SecureState>();
}

std::string SignatureKey(std::string_view key)
{
    return std::string(key).append(SecureProgress::SignSuffix);
}

StoredValue ReadVerified(const std::string& key)
{
    if (!Preferences::HasKey(key))
        return std::nullopt;
    const std::string value = Preferences::GetString(key);
    const std::string signature = Preferences::GetString(SignatureKey(key));
    const std::string expected = SecureProgress::SignValue(SecureProgress::SignDeviceId(), key, value);
    if (PuzzleConfig::SignatureEquals(signature, expected))
        return value;

    // Older versions signed with the device's own identifier.
    if (PuzzleConfig::SignatureEquals(signature,
                                      SecureProgress::SignValue(Application::DeviceIdentifier(), key, value))) {
        Preferences::SetString(SignatureKey(key), expected);
        return value;
    }
    Log::Warning("Progress value '{}' failed its signature and is ignored", key);
    State().Failed.insert(key);
    return std::nullopt;
}

const StoredValue& GetVerified(std::string_view key)
{
    auto& cache = State().Cache;
    auto cached = cache.find(key);
    if (cached == cache.end())
        cached = cache.emplace(key, ReadVerified(std::string(key))).first;
    return cached->second;
}

// A value that failed its signature may only be signed under another install id or key phrase, and setting that
// right would bring it back. So before the first change that would write one over, the stored file is copied aside,
// once a run. Values that nothing writes over stay in the file, and need no copy. Says whether the copy is made.
bool KeepFailedAside()
{
    SecureState& state = State();
    if (state.IsFailedKeptAside)
        return true;
    const std::optional<std::string> aside = Preferences::KeepStoredCopy();
    if (!aside)
        return false;
    state.IsFailedKeptAside = true;
    if (!aside->empty())
        Log::Warning("Progress that failed its signature is about to be written over, so the preferences were "
                     "copied to {}",
                     *aside);
    return true;
}

void StoreChange(const std::string& key, const Change& change)
{
    if (change.Signed) {
        Preferences::SetString(key, change.Signed->first);
        Preferences::SetString(SignatureKey(key), change.Signed->second);
    } else {
        Preferences::DeleteKey(key);
        Preferences::DeleteKey(SignatureKey(key));
    }
}

// Seen at once, and stored unless it would write over a failed value while the file has no copy yet. Such a change
// is held in memory, and every later change tries the copy again; a run that never makes it leaves the file as it was.
void MakeChange(std::string_view key, Change change)
{
    SecureState& state = State();
    // A failed value that is written over unread is checked first, so that it counts for the copy too.
    GetVerified(key);
    state.Cache[std::string(key)] = change.Signed ? StoredValue(change.Signed->first) : std::nullopt;
    if (state.Failed.find(key) != state.Failed.end() && !state.IsFailedKeptAside)
        state.Held[std::string(key)] = std::move(change);
    else
        StoreChange(std::string(key), change);
    if (!state.Held.empty() && KeepFailedAside()) {
        for (const auto& [heldKey, held] : state.Held)
            StoreChange(heldKey, held);
        state.Held.clear();
    }
}

void SaveUnlessBatched()
{
    if (State().BatchDepth == 0)
        Preferences::Save();
}

} // namespace

std::string SecureProgress::GetString(std::string_view key, std::string_view fallback)
{
    return GetVerified(key).value_or(std::string(fallback));
}

int SecureProgress::GetInt(std::string_view key, int fallback)
{
    return StoredText::ParseInt(Peek(key)).value_or(fallback);
}

std::string_view SecureProgress::Peek(std::string_view key)
{
    const StoredValue& value = GetVerified(key);
    return value ? std::string_view(*value) : std::string_view();
}

void SecureProgress::SetString(std::string_view key, std::string_view value)
{
    SetSigned(key, value, SignValue(SignDeviceId(), key, value));
}

void SecureProgress::SetInt(std::string_view key, int value)
{
    SetString(key, std::to_string(value));
}

void SecureProgress::Delete(std::string_view key)
{
    MakeChange(key, {});
    SaveUnlessBatched();
}

void SecureProgress::BeginBatch()
{
    ++State().BatchDepth;
}

void SecureProgress::EndBatch()
{
    // An end too many must not switch saving off for the rest of the run.
    State().BatchDepth = std::max(State().BatchDepth - 1, 0);
    SaveUnlessBatched();
}

const std::string& SecureProgress::SignDeviceId()
{
    std::string& id = State().DeviceId;
    if (id.empty())
        id = Preferences::GetString(KeyInstallId);
    if (id.empty()) {
        id = NewGuid();
        Preferences::SetString(KeyInstallId, id);
        Preferences::Save();
    }
    return id;
}

std::string SecureProgress::SignValue(std::string_view signDeviceId, std::string_view key, std::string_view value)
{
    return PuzzleConfig::Sign({"Prefs", signDeviceId, key, value});
}

void SecureProgress::SetSigned(std::string_view key, std::string_view value, std::string_view signature)
{
    MakeChange(key, {std::pair(std::string(value), std::string(signature))});
    SaveUnlessBatched();
}
