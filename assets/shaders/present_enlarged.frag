// The same as present.frag, for a scene that is smaller than the viewport and enlarged into it smoothly. Each pixel
// finds its place from its own position, so that it looks the same whichever rectangles of the target are drawn; in a
// target drawn upside down, it counts its rows from the top.
uniform sampler2D source;
uniform sampler2D second;
uniform vec2 corner;
uniform vec2 extent;
uniform float upsideDown;

out vec4 result;

void main() {
    vec2 uv = (gl_FragCoord.xy - corner) / extent;
    if (upsideDown > 0.0) uv.y = 1.0 - uv.y;
    vec4 scene = texture(source, uv);
    result = scene + texture(second, uv) * (1.0 - max(scene.r, max(scene.g, scene.b)));
}
