/*
 * Brings the game up on an engine that exists already: components first, then the Main template
 * under the world's root, then pacing, languages and settings.
 */
#include "app/StartGame.h"

#include "app/Components.h"
#include "core/FramePacing.h"
#include "core/localization/LocalizationService.h"
#include "core/sound/SettingsService.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/ZoneMatching.h"
#include "net/ServerClient.h"

void StartGame()
{
    RegisterComponents();
    ZoneMatching::ResetMasks();
    ServerClient::AutoCreate();

    const Ref<Template> main = Template::Load("Main");
    // A null template becomes an exception, which the desktop main logs before it exits with 1.
    if (!main)
        throw ContentError("The game's content is missing");
    main->Instantiate(World::Root());

    FramePacing::Init();
    LocalizationService::InitFallbacks();
    SettingsService::Init();
}
