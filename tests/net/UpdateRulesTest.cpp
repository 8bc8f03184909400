#include "net/AppVersion.h"
#include "net/UpdateLinks.h"

#include <gtest/gtest.h>

namespace {

TEST(UpdateRulesTest, ALinkNeedsASafeSchemeAndAtMost256CodeUnits)
{
    const std::string prefix = "https://";
    for (const std::string& allowed : {prefix, std::string("itms-apps://x"), prefix + std::string(247, 'x') + "я"})
        EXPECT_TRUE(UpdateLinks::IsAllowed(allowed)) << allowed;
    for (const char* refused : {"", "HTTPS://x", "http://x", " https://x", "file:///https://"})
        EXPECT_FALSE(UpdateLinks::IsAllowed(refused)) << refused;
    // An opener could read what follows a space or a control character as something else than the link.
    const std::string unsafe[] = {"https://x y",
                                  "https://x\ny",
                                  "https://x\ty",
                                  "https://x\x1b[2J",
                                  "https://x\x7f",
                                  "https://x\u0085",
                                  std::string("https://x\0y", 11)};
    for (const std::string& link : unsafe)
        EXPECT_FALSE(UpdateLinks::IsAllowed(link)) << link;
    EXPECT_FALSE(UpdateLinks::IsAllowed(prefix + std::string(247, 'x') + "🦊"));
}

TEST(UpdateRulesTest, VersionsComparePieceByPiece)
{
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2", "1.2.0", 0}, {"1.10", "1.9", 1}, {"1..2", "1.0.2", 0},     {"1.2b", "0", 0},
        {"...", "", 0},      {"1", "1.0.1", -1}, {"1.9999999999", "1", 0}, {"1.999999999", "1", 1}};
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(AppVersion::Compare(a, b), order) << a << " against " << b;
        EXPECT_EQ(AppVersion::Compare(b, a), -order) << b << " against " << a;
    }
}

} // namespace
