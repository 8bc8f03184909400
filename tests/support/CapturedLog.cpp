/*
 * Collects log lines through a sink of its own and settles the account on destruction, when
 * expected and reported texts are matched as substrings.
 */
#include "support/CapturedLog.h"

#include "engine/base/Lists.h"

#include <gtest/gtest.h>

// The sink writes to _lines, which is declared before _previous and so already exists when the
// sink is set.
CapturedLog::CapturedLog()
    : _previous(Log::SetSink([this](LogLevel level, std::string_view text) {
          _lines.push_back({level, std::string(text)});
      }))
{}

CapturedLog::~CapturedLog()
{
    Log::SetSink(std::move(_previous));
    for (const std::string& text : _expected)
        EXPECT_GT(Count(text), 0) << "Never logged: " << text;

    std::vector<std::string> reported;
    for (const Line& line : _lines) {
        const auto isIn = [&](const std::string& text) { return line.Text.find(text) != std::string::npos; };
        // A repeated line is reported just once.
        if (line.Level == LogLevel::Info || AnyOf(_expected, isIn) || Contains(reported, line.Text))
            continue;
        ADD_FAILURE() << "Unexpected in the log: " << line.Text;
        reported.push_back(line.Text);
    }
}

int CapturedLog::Count(std::string_view text) const
{
    return std::count_if(_lines.begin(), _lines.end(),
                         [&](const Line& line) { return line.Text.find(text) != std::string::npos; });
}
