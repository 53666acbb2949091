// The plain quads: reads their compact vertices, and passes on only what quad_plain.frag reads.
layout(location = 0) in vec4 placement;  // the point on the target, then the point in the texture
layout(location = 1) in vec4 multiplyIn;
layout(location = 2) in vec3 addIn;

out vec2 uv;
out vec4 multiply;
flat out vec3 add;

void main() {
    gl_Position = vec4(placement.xy, 0.0, 1.0);
    uv = placement.zw;
    multiply = multiplyIn;
    add = addIn;
}
