/*
 * Keeps the preferences as a JSON object in memory and passes it to a PreferenceStorage as one
 * text. The static functions forward to a single PreferenceStore, which notes in flags whether
 * there is something to save, whether the storage holds a usable text, and which failures were
 * already reported. Setters only touch memory; Save does the writing, and the store's destructor
 * calls it once more.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/Static.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

using Json = nlohmann::json;

// Rejects nested objects and arrays, so a stored text that holds one is treated as damaged.
bool IsFlatObject(const Json& json)
{
    return json.is_object() && std::all_of(json.begin(), json.end(), [](const Json& v) { return v.is_primitive(); });
}

class PreferenceStore {
public:
    ~PreferenceStore() { Save(); }

    void Open(std::unique_ptr<PreferenceStorage> storage)
    {
        // Pending changes go to the old storage before its values are dropped and the new one
        // takes over.
        Save();
        _values = Json::object();
        _isChanged = _isStored = _isCopyFailing = false;
        _storage = std::move(storage);
        try {
            ReadStorage();
        } catch (const std::exception& error) {
            // What could be neither read nor moved away must not be written over.
            _storage = nullptr;
            Log::Warning("The preferences cannot be opened, so progress will not be saved: {}", error.what());
        }
    }

    // The pointer leads into _values, so it must be used before the next change to the store.
    const Json* Find(const std::string& key) const
    {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &*found;
    }

    template <class Number>
    Number GetNumber(const std::string& key, Number fallback) const
    {
        const Json* value = Find(key);
        // An integer type takes only JSON integers, so a stored 2.0 reads as the fallback in
        // GetInt, while GetFloat accepts a stored 2. The range is compared as double: 3000000000
        // is above the int maximum of 2147483647 and gives the fallback instead of overflowing.
        const bool isNumber = value && (std::is_integral_v<Number> ? value->is_number_integer() : value->is_number());
        const bool fits = isNumber && value->get<double>() >= std::numeric_limits<Number>::lowest() &&
                          value->get<double>() <= std::numeric_limits<Number>::max();
        return fits ? value->get<Number>() : fallback;
    }

    void Set(const std::string& key, Json value)
    {
        // A new key starts as null here, so storing a text or a number under it counts as a
        // change; storing an equal value again does not, and spares a write.
        Json& stored = _values[key];
        _isChanged |= stored != value;
        stored = std::move(value);
    }

    void Delete(const std::string& key) { _isChanged |= _values.erase(key) > 0; }

    void Save()
    {
        if (!_storage || !_isChanged)
            return;
        try {
            // The replace handler puts a substitute character for invalid UTF-8, where dump would
            // otherwise throw and one bad text would block every save.
            _storage->Write(_values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
            // Reached only when Write did not throw. After a failure _isChanged stays set, so the
            // next Save tries again.
            _isChanged = _isFailing = false;
            _isStored = true;
        } catch (const std::exception& error) {
            // Warns only at the first of several failures in a row; a save that works arms the
            // warning again.
            if (!std::exchange(_isFailing, true))
                Log::Warning("The preferences cannot be saved: {}", error.what());
        }
    }

    std::optional<std::string> KeepStoredCopy()
    {
        // The empty text says that there was nothing to copy, which a caller must tell from the
        // nullopt of a failed copy.
        if (!_storage || !_isStored)
            return std::string();
        try {
            std::string aside = _storage->KeepCopy();
            _isCopyFailing = false;
            return aside;
        } catch (const std::exception& error) {
            if (!std::exchange(_isCopyFailing, true))
                Log::Warning("The preferences cannot be copied aside: {}", error.what());
            return std::nullopt;
        }
    }

private:
    void ReadStorage()
    {
        const std::optional<std::string> text = _storage->Read();
        if (!text)
            return;
        // Parsing without exceptions gives a discarded value for malformed text. That is no
        // object, so it takes the same path as JSON of the wrong shape.
        Json stored = Json::parse(*text, nullptr, false);
        _isStored = IsFlatObject(stored);
        // If a damaged text cannot be moved aside, KeepAside throws to Open, which then drops the
        // storage so that no save replaces the text.
        if (_isStored)
            _values = std::move(stored);
        else
            Log::Warning("The preferences are damaged, and were kept aside as {}", _storage->KeepAside());
    }

    std::unique_ptr<PreferenceStorage> _storage;
    Json _values = Json::object();
    bool _isChanged = false;
    bool _isFailing = false;
    bool _isCopyFailing = false;
    // Whether the storage holds a text of ours, which a copy could be made of.
    bool _isStored = false;
};

PreferenceStore& Store()
{
    return Static<PreferenceStore>();
}

} // namespace

void Preferences::Open(std::unique_ptr<PreferenceStorage> storage)
{
    Store().Open(std::move(storage));
}

bool Preferences::HasKey(const std::string& key)
{
    return Store().Find(key) != nullptr;
}

std::string Preferences::GetString(const std::string& key, std::string_view fallback)
{
    const Json* value = Store().Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int Preferences::GetInt(const std::string& key, int fallback)
{
    return Store().GetNumber(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback)
{
    return Store().GetNumber(key, fallback);
}

void Preferences::SetString(const std::string& key, std::string_view value)
{
    Store().Set(key, std::string(value));
}

void Preferences::SetInt(const std::string& key, int value)
{
    Store().Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value)
{
    Store().Set(key, value);
}

void Preferences::DeleteKey(const std::string& key)
{
    Store().Delete(key);
}

void Preferences::Save()
{
    Store().Save();
}

std::optional<std::string> Preferences::KeepStoredCopy()
{
    return Store().KeepStoredCopy();
}
