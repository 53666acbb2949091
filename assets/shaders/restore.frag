// Puts back the pixels of a picture that lies under a scene, each from its own texel, where the scene is drawn anew.
uniform sampler2D source;

out vec4 result;

void main() {
    result = texelFetch(source, ivec2(gl_FragCoord.xy), 0);
}
