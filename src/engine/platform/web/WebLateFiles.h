#pragma once

#include "engine/storage/Resources.h"

// The files that the page fetches after the start. page/LateFiles.js fetches them and writes them among the others.
class WebLateFiles final : public LateFiles {
public:
    bool Has(std::string_view path) override;
    bool Awaits(std::string_view path) override;
    bool Need(std::string_view path) override;
    bool Comes(std::string_view path) override;
    float ArrivedShare() override;
    void BeginWait() override;
    void EndWait() override;
};
