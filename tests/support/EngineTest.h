#pragma once

#include "playtest/Harness.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

class TempFolder;

// A test with a running engine: headless, 1920 x 1080, 60 frames to the second, on the built content, with every
// component registered, a fixed seed and empty preferences. A warning or error that was not expected fails the test.
// Time, fingers and screenshots come from the Harness and its Driver.
class EngineTest : public testing::Test, public Harness {
protected:
    EngineTest();
    ~EngineTest() override;

    static Node& Root();

    // From now on the content is an empty folder, which WriteContent fills.
    void UseTempContent();
    void WriteContent(const std::string& path, std::string_view text);

    void ExpectLog(std::string text) { _log.Expect(std::move(text)); }
    int CountInLog(std::string_view text) const { return _log.Count(text); }

private:
    CapturedLog _log;
    std::unique_ptr<TempFolder> _tempContent;
};
