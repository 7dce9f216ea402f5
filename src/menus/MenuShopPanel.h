#pragma once

namespace orv {

class GameObject;
class GRIVGameMenuManager;
class GRIVIAPManager;
class MenuWidgets;

// The shop over the menu (its products, skins and themes pages, their popups) and the remove-ads purchase's
// popup; the menu controller learns the shop's panel and tabs. Returns the purchase's manager.
GRIVIAPManager& BuildShopPanel(MenuWidgets& ui, GameObject& root, GRIVGameMenuManager& menu);

}  // namespace orv
