// The same as present.frag, for a scene that is smaller than the viewport and enlarged into it smoothly.
uniform sampler2D source;
uniform sampler2D second;

in vec2 uv;
out vec4 result;

void main() {
    vec4 scene = texture(source, uv);
    result = scene + texture(second, uv) * (1.0 - max(scene.r, max(scene.g, scene.b)));
}
