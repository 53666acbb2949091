// Keeps the light of bright pixels. Alpha says how much of the area is bright. Each pixel finds its place from its own
// position, so that it takes the same light whichever rectangles of the target are drawn.
uniform sampler2D source;
uniform vec2 extent;
uniform vec2 reach;
uniform float threshold;
uniform float upsideDown;

out vec4 result;

const float kKnee = 0.2;
const float kWhiteShare = 0.25;  // neon glows fully, white text only a little

vec4 Light(vec2 offset) {
    vec2 at = gl_FragCoord.xy / extent + offset * reach;
    if (upsideDown > 0.0) at.y = 1.0 - at.y;
    vec3 color = texture(source, at).rgb;
    float high = max(color.r, max(color.g, color.b));
    float low = min(color.r, min(color.g, color.b));
    float bright = clamp((high - threshold) / (2.0 * kKnee) + 0.5, 0.0, 1.0);
    return vec4(color * min(kWhiteShare + 2.5 * (high - low) * (high - low), 1.0), 1.0) * bright;
}

void main() {
    result = 0.25 * (Light(vec2(-1, -1)) + Light(vec2(1, -1)) + Light(vec2(-1, 1)) + Light(vec2(1, 1)));
}
