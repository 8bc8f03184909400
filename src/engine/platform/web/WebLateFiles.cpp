#include "engine/platform/web/WebLateFiles.h"

#include "engine/platform/web/Host.h"

bool WebLateFiles::Has(std::string_view path)
{
    return Host()["lateFiles"].call<bool>("has", std::string(path));
}

bool WebLateFiles::Awaits(std::string_view path)
{
    return Host()["lateFiles"].call<bool>("awaits", std::string(path));
}

float WebLateFiles::ArrivedShare()
{
    return Host()["lateFiles"].call<float>("arrivedShare");
}
