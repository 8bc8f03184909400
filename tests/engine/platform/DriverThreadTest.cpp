#include "engine/platform/native/DriverThread.h"

#include "engine/base/Sanitizers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Every platform made before this test has already chosen, so the variables are put back as they were found.
class DriverThreads : public testing::Test {
protected:
    static constexpr const char* Names[] = {"mesa_glthread", "LP_NUM_THREADS"};

    void SetUp() override
    {
        for (int i = 0; i < 2; ++i)
            if (const char* value = std::getenv(Names[i]))
                _found[i] = value;
    }

    void TearDown() override
    {
        for (int i = 0; i < 2; ++i)
            Put(Names[i], _found[i] ? _found[i]->c_str() : nullptr);
    }

    static void Put(const char* name, const char* value)
    {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    static std::string Read(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? value : "(unset)";
    }

private:
    std::optional<std::string> _found[2];
};

// Under ThreadSanitizer the driver keeps to the game's thread, since its own threads would be reported from inside
// the driver on every frame. Any other build hands the calls over, and leaves the renderer's threads alone.
TEST_F(DriverThreads, FollowTheBuildUnlessTheEnvironmentHasChosen)
{
    struct Case {
        const char* Name;
        const char* Chosen;
        std::string Expected;
    };
    const Case cases[] = {
        {"mesa_glthread", nullptr, UnderThreadSanitizer ? "false" : "true"},
        {"LP_NUM_THREADS", nullptr, UnderThreadSanitizer ? "0" : "(unset)"},
        {"mesa_glthread", "false", "false"},
        {"mesa_glthread", "true", "true"},
        {"LP_NUM_THREADS", "4", "4"},
    };
    for (const Case& c : cases) {
        for (const char* name : Names)
            Put(name, name == std::string(c.Name) ? c.Chosen : nullptr);
        ChooseDriverThreads();
        EXPECT_EQ(Read(c.Name), c.Expected) << c.Name << " chosen as " << (c.Chosen ? c.Chosen : "nothing");
    }
}

} // namespace
