/*
 * Hands out shared meshes by key from one map that lasts as long as the program. A miss builds the
 * mesh, trims the idle entries and only then stores the newcomer, so Trim never weighs the mesh
 * being added. Every call stamps its entry with a rising number, which gives Trim its order.
 */
#include "engine/geometry/mesh_cache.h"

#include <map>
#include <unordered_map>

namespace {

/// About the meshes of the last few levels.
constexpr std::size_t kIdleBytesKept = 4 << 20;

struct Entry {
    MeshPtr mesh;
    std::uint64_t lastUse = 0;
};

using Entries = std::unordered_map<std::string, Entry>;

std::size_t BytesOf(const Mesh& mesh) {
    return mesh.vertices.capacity() * sizeof(Vertex) + mesh.indices.capacity() * sizeof(std::uint32_t);
}

/// Of the meshes that nothing else holds, keeps those that were asked for last.
void Trim(Entries& entries) {
    std::map<std::uint64_t, Entries::iterator, std::greater<>> idle;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->second.mesh.use_count() == 1) idle.emplace(entry->second.lastUse, entry);
    }
    std::size_t bytes = 0;
    for (const auto& [lastUse, entry] : idle) {
        bytes += BytesOf(*entry->second.mesh);
        // The sum only grows along this newest-first walk, so once it passes the limit all older
        // idle meshes go too.
        if (bytes > kIdleBytesKept) entries.erase(entry);
    }
}

}  // namespace

MeshPtr MeshCache::Get(const std::string& key, const std::function<Mesh()>& build) {
    static Entries entries;
    static std::uint64_t uses = 0;
    if (!entries.contains(key)) {
        Mesh mesh = build();
        mesh.vertices.shrink_to_fit();
        mesh.indices.shrink_to_fit();
        Trim(entries);
        entries[key].mesh = Share(std::move(mesh));
    }
    Entry& entry = entries[key];
    entry.lastUse = ++uses;
    return entry.mesh;
}
