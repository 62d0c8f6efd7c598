#include "engine/render/renderer.h"

Renderer* Renderer::Current() {
    return nullptr;
}

void Renderer::DrawToTarget(const Camera&) {}
