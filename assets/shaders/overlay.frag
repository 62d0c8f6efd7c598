in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;

out vec4 outColor;

void main() {
#if TEXTURE
    outColor = texture(uTexture, vUv) * vColor;
#else
    outColor = vColor;
#endif
}
