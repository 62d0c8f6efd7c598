#pragma once

class SceneObject;

/// A canvas that shows the pieces of the shared look and every icon.
void AddCanvasSamples(SceneObject& root);
