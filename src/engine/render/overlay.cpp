/*
 * Lists overlays from enabling to disabling, and sorts them by depth at each request.
 */
#include "engine/render/overlay.h"

#include "engine/scene/live_list.h"

std::vector<Overlay*> Overlay::All() {
    std::vector<Overlay*> overlays = LiveList<Overlay>::All();
    // Stable, so equal depths keep the list's order.
    std::ranges::stable_sort(overlays, {}, &Overlay::depth);
    return overlays;
}

void Overlay::OnEnable() {
    LiveList<Overlay>::Add(*this);
}

void Overlay::OnDisable() {
    LiveList<Overlay>::Remove(*this);
}
