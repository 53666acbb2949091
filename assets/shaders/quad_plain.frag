// Nearly every pixel of the game comes through here. Colours are premultiplied, so an alpha of 0 is additive.
uniform sampler2D source;

in vec2 uv;
in vec4 multiply;
flat in vec3 add;
out vec4 result;

void main() {
    vec4 texel = texture(source, uv);
    result = texel * multiply + vec4(add * texel.a, 0.0);
}
