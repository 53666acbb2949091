// Lays the glow over the scene, like a second projector, so that bright colours keep their hue. The scene is as large
// as the viewport, whose bottom left pixel is `corner` in the target: each pixel takes its own texel of it. A scene
// drawn upside down, with its glow, is read so.
uniform sampler2D source;
uniform sampler2D second;
uniform vec2 corner;
uniform float upsideDown;

in vec2 uv;
out vec4 result;

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy - corner);
    if (upsideDown > 0.0) texel.y = textureSize(source, 0).y - 1 - texel.y;
    vec4 scene = texelFetch(source, texel, 0);
    result = scene + texture(second, uv) * (1.0 - max(scene.r, max(scene.g, scene.b)));
}
