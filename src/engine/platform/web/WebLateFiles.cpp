/*
 * Passes each question about late files on to the page's lateFiles object. Nothing is remembered
 * here, so an answer is as fresh as the script's own state.
 */
#include "engine/platform/web/WebLateFiles.h"

#include "engine/platform/web/Host.h"

bool WebLateFiles::Has(std::string_view path)
{
    // The path is copied into a std::string, which embind hands over as a JavaScript string.
    return Host()["lateFiles"].call<bool>("has", std::string(path));
}

bool WebLateFiles::Awaits(std::string_view path)
{
    return Host()["lateFiles"].call<bool>("awaits", std::string(path));
}

bool WebLateFiles::Need(std::string_view path)
{
    return Host()["lateFiles"].call<bool>("need", std::string(path));
}

bool WebLateFiles::Comes(std::string_view path)
{
    return Host()["lateFiles"].call<bool>("comes", std::string(path));
}

float WebLateFiles::ArrivedShare()
{
    return Host()["lateFiles"].call<float>("arrivedShare");
}

void WebLateFiles::BeginWait()
{
    Host()["lateFiles"].call<void>("beginWait");
}

void WebLateFiles::EndWait()
{
    Host()["lateFiles"].call<void>("endWait");
}
