// An item's silhouette with a line and a halo around it. Passes 0 and 1 blur the silhouette into a field, narrowly in
// red and widely in green; pass 2 finds the line and the halo as levels of that field.
uniform vec4 _FillColor;
uniform vec4 _LineColor;
uniform vec4 _HaloColor;
uniform vec4 _SpriteRect;
// How much larger than the sprite the target is.
uniform vec4 _Pad;
uniform vec4 _Step;
// The step in sigmas of each of the two blurs.
uniform vec4 _Sigma;
uniform vec4 _ShadeOffset;
uniform sampler2D _FieldTex;

const float Taps = 16.0;
// What is left of the field one sigma outside a straight edge.
const float OneSigmaOut = 0.16;

vec2 InSprite() { return (Uv - 0.5) * _Pad.xy + 0.5; }

float Silhouette(vec2 point)
{
    float inside = step(max(abs(point.x - 0.5), abs(point.y - 0.5)), 0.5);
    return texture(_MainTex, _SpriteRect.xy + point * _SpriteRect.zw).a * inside;
}

vec2 Weights(float tap) { return exp(-0.5 * tap * tap * _Sigma.xy * _Sigma.xy); }

vec4 Pass0()
{
    vec4 sum = vec4(0.0);
    for (float tap = -Taps; tap <= Taps; ++tap)
        sum += Weights(tap).xyxy * vec4(vec2(Silhouette(InSprite() + _Step.xy * tap)), 1.0, 1.0);
    return vec4(sum.xy / sum.zw, 0.0, 1.0);
}

vec4 Pass1()
{
    vec4 sum = vec4(0.0);
    for (float tap = -Taps; tap <= Taps; ++tap) {
        vec2 point = Uv + _Step.xy * tap;
        sum += Weights(tap).xyxy * vec4(texture(_MainTex, point).rg * step(abs(point.y - 0.5), 0.5), 1.0, 1.0);
    }
    return vec4(sum.xy / sum.zw, 0.0, 1.0);
}

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

vec4 Pass2()
{
    vec2 field = texture(_FieldTex, Uv).rg;
    float line = clamp(0.5 + (field.r - OneSigmaOut) / max(fwidth(field.r), 0.001), 0.0, 1.0);
    vec4 outside = mix(Premultiplied(_HaloColor) * smoothstep(OneSigmaOut, 0.45, field.g), Premultiplied(_LineColor), line);
    // The upper edge casts a shadow, as if the shape were cut into the picture.
    float shade = 1.0 - texture(_FieldTex, Uv + _ShadeOffset.xy).g;
    vec4 fill = vec4(mix(_FillColor.rgb, _LineColor.rgb, 0.16 * shade), _FillColor.a);
    return mix(outside, Premultiplied(fill), smoothstep(0.1, 0.55, Silhouette(InSprite())));
}
