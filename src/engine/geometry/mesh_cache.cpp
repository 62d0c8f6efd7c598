#include "engine/geometry/mesh_cache.h"

#include <unordered_map>

MeshPtr MeshCache::Get(const std::string& key, const std::function<Mesh()>& build) {
    static std::unordered_map<std::string, MeshPtr> meshes;
    MeshPtr& mesh = meshes[key];
    if (!mesh) mesh = Share(build());
    return mesh;
}
