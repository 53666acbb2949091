// Rectangles of the target, given in its pixels, with `uv` running over the viewport as it does in pass.vert. The
// viewport's bottom left pixel is `corner` in the target, and it is `extent` pixels large.
layout(location = 0) in vec2 pixel;
uniform vec2 corner;
uniform vec2 extent;

out vec2 uv;

void main() {
    uv = (pixel - corner) / extent;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
