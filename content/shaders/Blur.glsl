// A Gaussian blur of an opaque picture, across in pass 0 and upwards in pass 1.
// The taps lie close together, since gaps between them show as a grid once the small result is enlarged.
#define KEEPS_OPAQUE
uniform float _Radius;

vec4 Blurred(vec2 direction)
{
    vec2 stride = direction * 0.5 * _Radius * _MainTex_TexelSize.xy;
    vec4 sum = vec4(0.0);
    for (float tap = -8.0; tap <= 8.0; ++tap)
        sum += vec4(texture(_MainTex, Uv + stride * tap).rgb, 1.0) * exp(-tap * tap / 24.0);
    return sum / sum.a;
}

vec4 Pass0() { return Blurred(vec2(1.0, 0.0)); }

vec4 Pass1() { return Blurred(vec2(0.0, 1.0)); }
