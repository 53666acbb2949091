// The plain shader, plus the material values that cannot be folded into two colours.
uniform sampler2D source;

in vec2 uv;
in vec4 multiply;
flat in vec3 add;
in vec2 local;         // 0 to 1 across the whole picture
flat in vec4 tile;     // the corner and size of a repeating picture in the texture; otherwise zero
flat in vec4 shine;    // colour, location
flat in vec4 effects;  // saturation (negative: recolour), thickening, radial fill, radial start in turns
out vec4 result;

const float kTurn = 6.2831853;
const float kShineWidth = 0.12;

float RadialMask(float fill, float start) {
    vec2 spoke = local - 0.5;
    float turn = fract(start - atan(spoke.y, spoke.x) / kTurn);
    float pixelsInside = (fill - turn) * kTurn * length(spoke) / max(fwidth(local.x), 1e-6);
    return fill < 1.0 ? clamp(pixelsInside, 0.0, 1.0) : 1.0;
}

void main() {
    vec4 texel = texture(source, tile.z == 0.0 ? uv : tile.xy + fract(uv) * tile.zw);
    texel *= min(effects.y, 1.0 / max(texel.a, 1e-3));

    if (effects.x < 0.0) texel.rgb = vec3(max(texel.r, max(texel.g, texel.b)));

    vec4 color = texel * multiply;
    color.rgb = mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, abs(effects.x));

    float centre = mix(-kShineWidth, 1.0 + kShineWidth, shine.w);
    float band = 1.0 - smoothstep(0.0, kShineWidth, abs(dot(local, vec2(0.75, 0.25)) - centre));
    color.rgb += (add + shine.rgb * band) * texel.a;

    result = color * RadialMask(effects.z, effects.w);
}
