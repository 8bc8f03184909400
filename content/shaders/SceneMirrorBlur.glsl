// One direction of a Gaussian blur, with taps that lie _BlurStep texels apart.
uniform vec4 _BlurStep;

vec4 Pass0()
{
    vec2 stride = _BlurStep.xy * _MainTex_TexelSize.xy;
    vec4 sum = vec4(0.0);
    for (float tap = -4.0; tap <= 4.0; ++tap)
        sum += vec4(texture(_MainTex, Uv + stride * tap).rgb, 1.0) * exp(-tap * tap / 8.0);
    return sum / sum.a;
}
