// A picture as a rounded card with a shadow, on a darker, blurred mirror image of itself.
// Pass 0 draws the card's edge and can draw everything; 1 (only surroundings) and 2 (only picture) are its cheap cases.
uniform sampler2D _HeavyTex;
uniform vec4 _Inset;
uniform float _Aspect;
uniform float _Corner;
uniform float _Shade;
// Strength, softness and drop, the last two in picture heights.
uniform vec4 _Shadow;
// The card's corners, in fractions of the picture.
uniform vec4 _Card;
// 1 leaves the card itself transparent.
uniform float _Frame;

vec2 InPicture() { return Uv * 3.0 - 1.0; }

vec3 Picture() { return texture(_MainTex, clamp(InPicture(), _Inset.xy, 1.0 - _Inset.xy)).rgb; }

vec3 Surroundings()
{
    vec2 mirrored = 1.0 - abs(mod(InPicture(), 2.0) - 1.0);
    return texture(_HeavyTex, mirrored).rgb * _Shade;
}

// In picture heights, and negative inside.
float DistanceToCard(vec2 point)
{
    vec2 unit = vec2(_Aspect, 1.0);
    vec2 beyond = (abs(point - (_Card.xy + _Card.zw) / 2.0) - (_Card.zw - _Card.xy) / 2.0) * unit + _Corner;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - _Corner;
}

vec4 Pass0()
{
    vec2 point = InPicture();
    float shadow = 1.0 - smoothstep(-_Shadow.y, _Shadow.y, DistanceToCard(point + vec2(0.0, _Shadow.z)));
    float card = clamp(0.5 - DistanceToCard(point) / fwidth(point.y), 0.0, 1.0);
    vec4 around = vec4(Surroundings() * (1.0 - _Shadow.x * shadow), 1.0);
    return mix(around, vec4(Picture(), 1.0) * (1.0 - _Frame), card) * Tint;
}

vec4 Pass1() { return vec4(Surroundings(), 1.0) * Tint; }

vec4 Pass2() { return vec4(Picture(), 1.0) * Tint; }
