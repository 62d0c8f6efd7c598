#include sky.glsl
#include patterns.glsl
#include lighting.glsl

in vec3 vPosition;
in vec3 vNormal;
in vec3 vLocal;
in vec4 vUv;
in vec4 vColor;
in vec3 vFinish;

uniform sampler2D uTexture;
uniform sampler2D uMask;
uniform Pattern uPattern;
uniform Pattern uDetail;
uniform vec3 uEmission;
uniform vec4 uRim;
uniform vec4 uClipPlane;
// Where the camera looks, and 1 when all its rays are parallel.
uniform vec4 uView;
uniform vec4 uFogColor;
uniform vec2 uFogRange;

#if CAP
uniform mat4 uViewProjection;
uniform mat4 uToLocal;
// Its alpha is 0 when the inside has the colour of the surface.
uniform vec4 uInteriorColor;
uniform float uInteriorGloss;
uniform float uCapLift;
#endif

out vec4 outColor;

vec3 withFog(vec3 color, float distance) {
#if FOG == 0
    return color;
#else
#if FOG == 1
    float amount = clamp((distance - uFogRange.x) * uFogRange.y, 0.0, 1.0);
#elif FOG == 2
    float amount = 1.0 - exp(-distance * uFogRange.y);
#else
    float amount = 1.0 - exp(-distance * distance * uFogRange.y * uFogRange.y);
#endif
    return mix(color, mix(skyColor(), uFogColor.rgb, uFogColor.a), amount);
#endif
}

void main() {
#if CLIP
    if (dot(uClipPlane, vec4(vPosition, 1.0)) > 0.0) discard;
#endif

#if SHADING == SHADING_BACKDROP
    vec3 sky = skyColor();
    outColor = vec4(mix(sky * (0.52 + 0.24 * sky) * vec3(1.0, 0.98, 1.08), sky, sunlight(vPosition, vec3(0.0))), 1.0);
#elif SHADING != SHADING_DEPTH
    vec3 position = vPosition;
    vec3 toEye = mix(-normalize(position), -uView.xyz, uView.w);
    vec3 finish = vFinish;
    vec4 color = vColor;
#if CAP
    // This is a back face seen through the opening: draw the place where the ray crosses the plane instead.
    vec3 normal = uClipPlane.xyz;
    position -= toEye * (dot(uClipPlane, vec4(position, 1.0)) / max(dot(normal, toEye), 1e-4));
    vec4 projected = uViewProjection * vec4(position + toEye * uCapLift, 1.0);
    gl_FragDepth = projected.z / projected.w * 0.5 + 0.5;
    vec3 local = (uToLocal * vec4(position, 1.0)).xyz;
    color.rgb = mix(color.rgb, uInteriorColor.rgb, uInteriorColor.a);
    finish = vec3(uInteriorGloss, 0.0, 1.0);
#else
    vec3 normal = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 local = vLocal;
#endif
    color.rgb = withPattern(withPattern(color.rgb, PATTERN, uPattern, local), DETAIL, uDetail, local);

#if TEXTURE
    // Textures are stored with their alpha multiplied in.
    vec4 texel = texture(uTexture, vUv.xy);
    color *= vec4(texel.rgb / max(texel.a, 1e-3), texel.a);
#endif
#if MASK
    vec4 cover = texture(uMask, vUv.zw);
    color.rgb = color.rgb * (1.0 - cover.a) + cover.rgb;
    finish.xy *= 1.0 - cover.a;
#endif

#if SHADING == SHADING_LIT
    color.rgb = sqrt(rollOff(shade(color.rgb * color.rgb, finish, position, normal, toEye) + uEmission * uEmission));
#else
    color.rgb += uEmission;
#endif
#if RIM
    float edge = 1.0 - abs(dot(normal, toEye));
    color = mix(color, vec4(uRim.rgb, 1.0), uRim.a * edge * edge);
#endif
    color.rgb = withFog(color.rgb, dot(position, uView.xyz));
    outColor = BLEND == 0 ? vec4(color.rgb, 1.0) : vec4(color.rgb * color.a, BLEND == 1 ? color.a : 0.0);
#endif
}
