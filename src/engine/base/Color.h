/*
 * Holds a colour as four floats and combines colours channel by channel. Products and byte
 * conversions are not clamped, so inputs outside the range give channels outside it.
 */
#pragma once

#include "engine/base/Math.h"

// A colour with straight alpha, each channel from 0 to 1. Opaque white unless given.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Defined below the struct, because Color is still incomplete within its own body.
    static const Color White;
    static const Color Black;
    static const Color Clear;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255)
    {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Compares the floats exactly, with no tolerance.
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

// The scalar Lerp clamps t, so the result never overshoots either colour.
constexpr Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
