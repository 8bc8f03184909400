#pragma once

#include <string_view>

// The kinds of message. A frame carries the name; the numbers never travel.
enum class EnumRpc { Hello = 100, HelloResult = 105, BadCommand = 110, CheckUpdate = 117, UpdateInfo = 118 };

constexpr std::string_view NameOf(EnumRpc rpc)
{
    switch (rpc) {
    case EnumRpc::Hello:
        return "Hello";
    case EnumRpc::HelloResult:
        return "HelloResult";
    case EnumRpc::BadCommand:
        return "BadCommand";
    case EnumRpc::CheckUpdate:
        return "CheckUpdate";
    case EnumRpc::UpdateInfo:
        return "UpdateInfo";
    }
    return {};
}
