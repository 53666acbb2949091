// The large quads without a picture on a software renderer: the colours of quad_plain.vert, with no point in a texture.
layout(location = 0) in vec4 placement;  // the point on the target; the point in the texture is not read
layout(location = 1) in vec4 multiplyIn;
layout(location = 2) in vec3 addIn;

out vec4 multiply;
flat out vec3 add;

void main() {
    gl_Position = vec4(placement.xy, 0.0, 1.0);
    multiply = multiplyIn;
    add = addIn;
}
