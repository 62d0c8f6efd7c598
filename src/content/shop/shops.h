#pragma once

#include "content/shop/wares.h"
#include "engine/canvas/rect_transform.h"
#include "meta/shop/shop_manager.h"

namespace Content::Shop {

/// Both shops, closed, and their buttons, with the switches as configured.
ShopMeta::ShopMetaManager& AddShops(SceneObject& parent);

// Their parts.
ShopMeta::ShopMetaUICardBehaviour& AddCard(SceneObject& row, const Layout& place, const Ware& ware, bool heaven);
ShopMeta::ShopMetaButtonsController& AddButtons(SceneObject& parent);

}  // namespace Content::Shop
