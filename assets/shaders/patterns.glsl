// The kinds are numbered as in Pattern::Kind. `frame` takes a point of the mesh into repeats, with the axis along z.
struct Pattern {
    mat4 frame;
    vec4 color;
    float scale;
    float coverage;
};

vec3 hash3(vec3 cell) {
    cell = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    cell += dot(cell, cell.yxz + 33.33);
    return fract((cell.xxy + cell.yxx) * cell.zyx);
}

// 1 in the middle `coverage` of each repeat of `phase`, with edges a pixel wide.
float band(float phase, float coverage) {
    float blur = fwidth(phase) * 2.0 + 1e-4;
    return clamp((coverage - abs(fract(phase) * 2.0 - 1.0)) / blur + 0.5, 0.0, 1.0);
}

float wave(float phase) {
    float t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// `kind` is always a constant, so that only its own branch is compiled.
float patternAmount(int kind, vec3 p, float scale, float coverage) {
    if (kind == 1) {
        float ring = length(p.xy) + 0.55 * wave(p.z * 0.09 + p.x * 0.13) + 0.2 * wave(p.z * 0.23 - p.y * 0.31);
        return smoothstep(1.0 - 2.0 * coverage, 1.0, wave(ring)) * (0.7 + 0.3 * wave(ring * 0.37));
    }
    if (kind == 2) return clamp((hash3(floor(p + 0.37)).x + coverage - 1.0) / coverage * 1.5, 0.0, 1.0);
    if (kind == 3) return band(p.z, coverage);
    if (kind == 4) return abs(abs(band(p.x, 0.5) - band(p.y, 0.5)) - band(p.z, 0.5));
    if (kind == 5) {
        float radius = 0.5 * coverage;
        float apart = length(fract(p) - 0.5 - (hash3(floor(p)) - 0.5) * (1.0 - coverage));
        return clamp((radius - apart) / (length(fwidth(p)) * 0.6 + 1e-4) + 0.5, 0.0, 1.0);
    }
    if (kind == 6) return band(length(p.xy), coverage);
    if (kind == 7) {
        // Walls of even thickness, which merge into a core in the middle.
        float turn = abs(fract(atan(p.y, p.x) * scale / 6.283185) - 0.5) * length(p.xy) / (scale * scale);
        return clamp((coverage * 0.002 - turn) / (fwidth(turn) + 1e-6) + 0.5, 0.0, 1.0);
    }
    vec3 q = p + 0.5 * vec3(wave(p.y * 0.43), wave(p.z * 0.37), wave(p.x * 0.51));
    return smoothstep(1.0 - coverage, 1.0, wave(0.5 * (q.x + q.y + q.z) + 0.6 * wave(q.x * 0.7 - q.z * 0.4)));
}

vec3 withPattern(vec3 base, int kind, Pattern pattern, vec3 local) {
    if (kind == 0) return base;
    vec3 p = (pattern.frame * vec4(local, 1.0)).xyz;
    return mix(base, pattern.color.rgb, patternAmount(kind, p, pattern.scale, pattern.coverage) * pattern.color.a);
}
