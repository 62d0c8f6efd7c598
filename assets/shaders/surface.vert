layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aFinish;
// The instance: its matrix to the world, with the camera at the origin, and its tint.
layout(location = 5) in mat4 aMatrix;
layout(location = 9) in vec4 aTint;

uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
// The origin of the world's bend, and the distance within which it stays flat.
uniform vec4 uBend;
uniform vec2 uBendAmount;

out vec3 vPosition;
out vec3 vNormal;
out vec3 vLocal;
out vec4 vUv;
out vec4 vColor;
out vec3 vFinish;

void main() {
    vPosition = (aMatrix * vec4(aPosition, 1.0)).xyz;
    float away = max(distance(vPosition.xz, uBend.xz) - uBend.w, 0.0);
    vPosition.xy += uBendAmount * away * away;

    mat3 axes = mat3(aMatrix);
    vNormal = axes * (aNormal / max(vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])), 1e-12));
    vLocal = aPosition;
    vUv = vec4(aUv * uUvTransform.xy + uUvTransform.zw, aUv);
    vColor = aColor * aTint;
    vFinish = aFinish;
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
#if SHADING == SHADING_DEPTH
    // Whatever is nearer the sun than the shadow map reaches still casts.
    gl_Position.z = max(gl_Position.z, -1.0);
#endif
}
