#pragma once

#include <CLI/CLI.hpp>

#include <cstdio>

// The option "--size WxH" of the native programs. Only their main files include this.
inline void AddScreenSizeOption(CLI::App& app, int& width, int& height)
{
    const auto read = [&width, &height](const std::string& text) {
        constexpr int Largest = 8192;
        char rest = 0;
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < 1 ||
            std::max(width, height) > Largest)
            throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1024x768");
    };
    app.add_option_function<std::string>("--size", read, "The screen's size in pixels")->type_name("WxH");
}
