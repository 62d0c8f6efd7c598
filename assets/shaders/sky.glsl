// The backdrop's colour at this pixel, in sRGB: a vertical sweep with a soft glow behind the action.
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
uniform vec2 uPixelSize;

vec3 skyColor() {
    vec2 place = gl_FragCoord.xy * uPixelSize;
    vec2 fromMiddle = (place - vec2(0.5, 0.55)) * vec2(1.2, 1.7);
    float glow = max(1.0 - dot(fromMiddle, fromMiddle), 0.0);
    vec3 sweep = mix(uSkyBottom, uSkyTop, place.y * place.y * (3.0 - 2.0 * place.y));
    return mix(sweep, vec3(1.0), 0.16 * glow * glow);
}
