uniform sampler2D source;
uniform vec2 reach;

in vec2 uv;
out vec4 result;

void main() {
    vec2 mirrored = vec2(reach.x, -reach.y);
    result = 0.25 * (texture(source, uv - reach) + texture(source, uv + reach) + texture(source, uv - mirrored) +
                     texture(source, uv + mirrored));
}
