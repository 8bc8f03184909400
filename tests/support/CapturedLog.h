#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

// Takes the log over while it lives. At its end, every warning or error that was not expected fails the test, and so
// does every expected line that never came.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    // Some line, before or after this call, must contain the text. All that do are accepted.
    void Expect(std::string text) { _expected.push_back(std::move(text)); }
    int Count(std::string_view text) const;

private:
    struct Line {
        LogLevel Level;
        std::string Text;
    };

    std::vector<Line> _lines;
    std::vector<std::string> _expected;
    Log::Sink _previous;
};
