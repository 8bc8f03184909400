#pragma once

#include "engine/storage/PreferenceStorage.h"

// The preferences in the browser's local storage.
class WebPreferenceStorage final : public PreferenceStorage {
public:
    std::optional<std::string> Read() override;
    void Write(std::string_view text) override;
    std::string KeepAside() override;
    std::string KeepCopy() override;
};
