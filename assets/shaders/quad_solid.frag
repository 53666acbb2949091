// What quad_plain.frag writes for a white texel, without reading it: a software renderer pays for every texel read.
in vec4 multiply;
flat in vec3 add;
out vec4 result;

void main() {
    result = multiply + vec4(add, 0.0);
}
