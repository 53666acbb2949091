// Lays the glow over the scene, like a second projector, so that bright colours keep their hue.
uniform sampler2D source;
uniform sampler2D second;

in vec2 uv;
out vec4 result;

void main() {
    vec4 scene = texture(source, uv);
    result = scene + texture(second, uv) * (1.0 - max(scene.r, max(scene.g, scene.b)));
}
