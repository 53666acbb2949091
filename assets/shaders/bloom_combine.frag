// Joins a tight halo and a wide one.
uniform sampler2D source;
uniform sampler2D second;
uniform vec3 strength;

in vec2 uv;
out vec4 result;

void main() {
    vec4 tight = texture(source, uv);
    vec4 wide = texture(second, uv);
    vec3 light = (0.75 * tight.rgb + 0.65 * wide.rgb);

    // Thin lines glow fully, large shapes hardly more, and their insides not at all: a button's label stays dark.
    light /= 1.0 + 2.2 * max(light.r, max(light.g, light.b));
    light *= 1.0 - smoothstep(0.4, 0.62, wide.a);
    result = vec4(light * strength, 0.0);
}
