// A Gaussian blur of an opaque picture, across in pass 0 and upwards in pass 1. Each tap reads between two texels.
#define KEEPS_OPAQUE
uniform float _Radius;

vec3 Pair(vec2 offset) { return texture(_MainTex, Uv + offset).rgb + texture(_MainTex, Uv - offset).rgb; }

vec4 Blurred(vec2 direction)
{
    vec2 stride = direction * _Radius * _MainTex_TexelSize.xy;
    return vec4(texture(_MainTex, Uv).rgb * 0.2270 + Pair(stride * 1.3846) * 0.3162 + Pair(stride * 3.2308) * 0.0703, 1.0);
}

vec4 Pass0() { return Blurred(vec2(1.0, 0.0)); }

vec4 Pass1() { return Blurred(vec2(0.0, 1.0)); }
