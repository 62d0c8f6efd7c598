// Positions are relative to the camera. Squaring stands in for decoding sRGB, and the square root for encoding it.
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientUp;
uniform vec3 uAmbientDown;
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;
uniform float uShadowOffset;
uniform float uShadowStrength;

// 1 in full sun.
float sunlight(vec3 position, vec3 normal) {
#if SHADOWS
    vec3 p = (uShadowMatrix * vec4(position + normal * uShadowOffset, 1.0)).xyz;
    p.z = min(p.z, 1.0);
    vec3 step = vec3(uShadowTexel, 0.4 * uShadowTexel, 0.0);
    float lit = texture(uShadowMap, p + step) + texture(uShadowMap, p - step) +
                texture(uShadowMap, p + vec3(-step.y, step.x, 0.0)) + texture(uShadowMap, p + vec3(step.y, -step.x, 0.0));
    vec2 fromMiddle = abs(p.xy - 0.5);
    float onMap = clamp((0.5 - max(fromMiddle.x, fromMiddle.y)) * 60.0, 0.0, 1.0);
    return 1.0 - (1.0 - 0.25 * lit) * onMap * uShadowStrength;
#else
    return 1.0;
#endif
}

// Bends bright colours towards white without a hard edge, and leaves the rest as they are.
vec3 rollOff(vec3 color) {
    const float knee = 0.8;
    float peak = max(max(color.r, color.g), max(color.b, knee));
    float rolled = 1.0 - (1.0 - knee) * (1.0 - knee) / (peak + 1.0 - 2.0 * knee);
    float excess = peak - rolled;
    return mix(color * (rolled / peak), vec3(rolled), excess * excess / (excess * excess + 1.2));
}

// `finish` is gloss, metal and occlusion.
vec3 shade(vec3 albedo, vec3 finish, vec3 position, vec3 normal, vec3 toEye) {
    float gloss = finish.x, metal = finish.y, occlusion = finish.z;
    float facing = dot(normal, uToSun);
    float sun = sunlight(position, normal);
    float wrapped = clamp((facing + 0.15) / 1.15, 0.0, 1.0);

    // Light that has bounced off the object itself keeps its shadows colourful.
    vec3 ambient = mix(uAmbientDown, uAmbientUp, normal.y * 0.5 + 0.5) * (0.8 + 0.3 * albedo);
    vec3 diffuse = albedo * (ambient * occlusion + uSunColor * (wrapped * sun * (0.55 + 0.45 * occlusion)));

    float towardsEye = max(dot(normal, toEye), 0.0);
    float grazing = (1.0 - towardsEye) * (1.0 - towardsEye);
    vec3 mirror = 2.0 * towardsEye * normal - toEye;
    float blur = 0.9 - 0.7 * gloss;
    vec3 surroundings = mix(uAmbientDown * 0.75, uAmbientUp + 0.6 * uSunColor, smoothstep(-blur, blur, mirror.y + 0.15));
    // The sun's side of the room is the bright one, which gives upright steel its streak.
    surroundings *= 0.7 + 1.3 * smoothstep(0.25 - blur, 0.25 + blur, dot(mirror.xz, uToSun.xz));
    vec3 reflection = surroundings * occlusion * mix(vec3(gloss * (0.03 + 0.35 * grazing * grazing)), albedo * 0.68, metal);

    float tightness = 8.0 + 260.0 * gloss * gloss * gloss;
    float highlight = exp2((dot(normal, normalize(toEye + uToSun)) - 1.0) * tightness) * sun * wrapped;
    vec3 specular = uSunColor * mix(vec3(1.0), albedo, 0.6 * metal) * (highlight * gloss * gloss * 1.9);
    return diffuse * ((1.0 - 0.62 * metal) * (1.0 - 0.22 * grazing)) + reflection + specular;
}
