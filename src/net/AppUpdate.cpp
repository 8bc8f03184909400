/*
 * Runs one update at a time and publishes its state through a single Changed event. Start prefers
 * the in-app updater and opens the link when there is none or when it reports the update as not
 * handled.
 */
#include "net/AppUpdate.h"

#include "engine/base/Math.h"
#include "engine/base/Static.h"
#include "engine/platform/Application.h"
#include "net/ServerClient.h"

namespace {

struct UpdateState {
    bool IsRunning = false;
    float Progress = 0;
    Event<> Changed;
};

UpdateState& State()
{
    return Static<UpdateState>();
}

void ReportProgress(float progress)
{
    State().Progress = Clamp01(progress);
    State().Changed.Raise();
}

} // namespace

void AppUpdate::Start()
{
    if (IsRunning())
        return;
    const std::string link = ServerClient::Instance()->UpdateUrl();
    // The server may have withdrawn the link while the parent gate was open.
    const auto openLink = [link] {
        // The link is captured by value, since the updater may call back after Start has returned.
        if (!link.empty())
            Application::OpenUrl(link);
    };
    IInAppUpdater* updater = Application::InAppUpdater();
    if (!updater)
        return openLink();

    // Set before the first report, so that listeners of Changed already see a running update.
    State().IsRunning = true;
    ReportProgress(0);
    updater->UpdateApp(ReportProgress, [openLink](bool isHandled) {
        // Cleared before Changed is raised, for the same reason.
        State().IsRunning = false;
        Changed().Raise();
        if (!isHandled)
            openLink();
    });
}

bool AppUpdate::IsRunning()
{
    return State().IsRunning;
}

float AppUpdate::Progress()
{
    return State().Progress;
}

std::string AppUpdate::ProgressText()
{
    return std::to_string(RoundToInt(Progress() * 100)) + "%";
}

Event<>& AppUpdate::Changed()
{
    return State().Changed;
}
