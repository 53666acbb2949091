// Lays the glow over the scene, like a second projector, so that bright colours keep their hue. The scene is as large
// as the viewport, whose bottom left pixel is `corner` in the target: each pixel takes its own texel of it.
uniform sampler2D source;
uniform sampler2D second;
uniform vec2 corner;

in vec2 uv;
out vec4 result;

void main() {
    vec4 scene = texelFetch(source, ivec2(gl_FragCoord.xy - corner), 0);
    result = scene + texture(second, uv) * (1.0 - max(scene.r, max(scene.g, scene.b)));
}
