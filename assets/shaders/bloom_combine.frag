// Joins a tight halo and a wide one.
uniform sampler2D source;
uniform sampler2D second;
uniform vec3 strength;

in vec2 uv;
out vec4 result;

void main() {
    vec4 tight = texture(source, uv);
    vec4 wide = texture(second, uv);
    vec3 light = 1.5 * tight.rgb + 1.2 * wide.rgb;

    // Thin lines glow fully, large shapes hardly more, and their insides not at all: a button's label stays dark.
    light /= 1.0 + 1.9 * max(light.r, max(light.g, light.b));
    light *= 1.0 - smoothstep(0.45, 0.64, wide.a);
    result = vec4(light * strength, 0.0);
}
