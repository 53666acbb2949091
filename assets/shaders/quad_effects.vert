layout(location = 0) in vec4 placement;  // the point on the target, then the point in the texture
layout(location = 1) in vec4 multiplyIn;
layout(location = 2) in vec3 addIn;
layout(location = 3) in vec2 localIn;
layout(location = 4) in vec4 tileIn;
layout(location = 5) in vec4 shineIn;
layout(location = 6) in vec4 effectsIn;

out vec2 uv;
out vec4 multiply;
flat out vec3 add;
out vec2 local;
flat out vec4 tile;
flat out vec4 shine;
flat out vec4 effects;

void main() {
    gl_Position = vec4(placement.xy, 0.0, 1.0);
    uv = placement.zw;
    multiply = multiplyIn;
    add = addIn;
    local = localIn;
    tile = tileIn;
    shine = shineIn;
    effects = effectsIn;
}
