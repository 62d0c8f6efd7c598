#include sky.glsl

out vec4 outColor;

void main() {
    outColor = vec4(skyColor(), 1.0);
}
