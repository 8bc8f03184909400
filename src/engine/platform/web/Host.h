#pragma once

#include "engine/base/Bytes.h"

#include <emscripten/val.h>

#include <optional>

// The way from C++ to the scripts of the page. page/main.js says what the host consists of.

emscripten::val Host();

// Without a copy, so the script must be done with the bytes before its call returns.
emscripten::val LendBytes(ByteView bytes);
// From a Uint8Array. Nothing for null.
std::optional<Bytes> CopyBytes(const emscripten::val& array);
