/*
 * Gives engine tests their content folder and shuts the engine down while the log is still
 * captured.
 */
#include "support/EngineTest.h"

#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "support/TempFolder.h"

EngineTest::EngineTest() = default;

// What the shut-down logs belongs to the test too.
EngineTest::~EngineTest()
{
    ShutDown();
}

Node& EngineTest::Root()
{
    return World::Root();
}

void EngineTest::UseTempContent()
{
    // Made once, so files written earlier stay when WriteContent calls this again.
    if (!_tempContent)
        _tempContent = std::make_unique<TempFolder>();
    ContentFolder = _tempContent->Path();
    Resources::SetRoot(ContentFolder);
}

void EngineTest::WriteContent(const std::string& path, std::string_view text)
{
    UseTempContent();
    _tempContent->Write(path, text);
}
