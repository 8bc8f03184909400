#pragma once

#include "engine/platform/native/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

// The names of the built templates in a folder, as the cases of a test. New ones join by themselves.
inline std::vector<std::string> ShippedTemplates(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& file :
         std::filesystem::directory_iterator(ContentFolderBesideProgram() + "/Templates/" + folder, missing))
        names.push_back(file.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string NameOfCase(const testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}
