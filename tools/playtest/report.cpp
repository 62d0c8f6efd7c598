/*
 * Turns a finished `Report` into indented JSON text, with times and memory rounded to two decimals
 * and the raw frame samples reduced to percentiles.
 */
#include "playtest/report.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

/// Null when nothing was measured.
Json Percentile(std::vector<float> samples, double share) {
    if (samples.empty()) return nullptr;
    // Nearest rank without interpolation: four samples at share 0.5 give 1.5, which rounds to
    // index 2, the third smallest. Share 1 gives the maximum.
    const auto rank = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    // This reorders `samples`, which is why they are taken by value: the report's own vectors keep
    // their frame order.
    std::ranges::nth_element(samples, rank);
    return Rounded(*rank);
}

}  // namespace

std::string Report::ToJson() const {
    Json levelList = Json::array();
    for (const Level& level : levels) {
        levelList.push_back({{"index", level.index},
                             {"tag", level.tag},
                             {"success", level.success},
                             {"seconds", Rounded(level.seconds)},
                             {"load_ms", Rounded(level.loadMs)}});
    }
    const Json json = {
        {"levels", levelList},
        {"errors", errors},
        {"frames", frames},
        {"first_level_ms", firstLevelMs ? Json(Rounded(*firstLevelMs)) : Json()},
        {"trace_hash", traceHash},
        {"update_ms",
         {{"p50", Percentile(updateMs, 0.5)}, {"p99", Percentile(updateMs, 0.99)}, {"max", Percentile(updateMs, 1)}}},
        {"render_ms", {{"p50", Percentile(renderMs, 0.5)}, {"p99", Percentile(renderMs, 0.99)}}},
        {"max_draw_calls", maxDrawCalls},
        {"max_triangles", maxTriangles},
        {"live_objects", liveObjects},
        {"peak_rss_mb", Rounded(peakRssMb)},
    };
    // Logged text may hold invalid UTF-8, on which a default dump would throw; here such bytes
    // become replacement characters.
    return json.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
}
