/*
 * Builds nodes from template text under the root, and compares points within a tolerance.
 */
#pragma once

#include "engine/scene/Template.h"
#include "support/EngineTest.h"

// An engine test whose nodes are written as a template.
class TreeTest : public EngineTest {
protected:
    static inline const Vec2 Middle{960, 540};

    Node& Build(std::string_view json)
    {
        // Each call parses under a new name, Test/1, Test/2 and so on, so one test can build
        // several trees.
        return Template::Parse("Test/" + std::to_string(++_built), json).Instantiate(Root());
    }

private:
    int _built = 0;
};

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f)
{
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}
