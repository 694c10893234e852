/*
 * Fills the sale screen for one whole package and carries its buy button from the first check to
 * the store. Init_PackageScroll looks a product name up in the sale's table and the item
 * catalogue, then leaves the item code in m_itemCode. The purchase methods work the name out again
 * from that code, so a package must be initialised before they can do anything useful. A click on
 * buy leads to either a warning about contents already held or a plain confirmation, and both end
 * in Buy_AllProduct, which passes the product to PurchaseManager.
 */
#include "game/season/ReproductUI.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/ReproductItemScroll.h"
#include "game/season/ReproductManager.h"
#include "game/store/BannerController.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
// Gives the part after the last underscore: "package_all_2501" becomes "2501". Text without an
// underscore comes back whole.
std::string After(const std::string& text) {
  const size_t at = text.rfind('_');
  return at == std::string::npos ? text : text.substr(at + 1);
}
}  // namespace

// Gives an empty name both before a package is chosen and when the catalogue has no entry for
// m_itemCode.
std::string ReproductUI::PackageName() const {
  if (m_itemCode == 0) return {};
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(m_itemCode);
  return item ? item->m_strVariableName : std::string();
}

void ReproductUI::OnEnable() {
  if (m_warning) m_warning->text = Text("system_0881");
  if (m_eventDate) m_eventDate->text = Text("system_0462");
  if (m_allPackage) m_allPackage->text = Text("system_0453");
  if (m_partsText) m_partsText->text = Text("system_9003");
  ReproductManager* sale = ReproductManager::instance();
  // END means nothing is on sale today. The screen is then not filled here, and m_itemCode keeps
  // whatever an earlier call left in it.
  if (sale->CurrentPackageName() != ReproductManager::PACKAGE_NAME::END)
    Init_PackageScroll(ReproductManager::Name(sale->CurrentPackageName()));
  Refresh();
  if (m_iconNya) m_iconNya->SetActive(false);
  if (m_iconDoggy) m_iconDoggy->SetActive(false);
}

void ReproductUI::Enable_UI(const std::string& name) {
  gameObject()->SetActive(true);
  // OnEnable loads today's package, so the requested one is filled in after activation to have the
  // last word. A name that cannot be resolved hides the screen again.
  if (!Init_PackageScroll(name)) {
    gameObject()->SetActive(false);
    return;
  }
  Refresh();
}

void ReproductUI::Refresh() {
  // Built before any sale is chosen: nothing to show yet, and no code to look up.
  if (m_itemCode == 0 || !ItemManager::instance()->Get_ItemInfo(m_itemCode)) return;
  if (m_buttonIcon) m_buttonIcon->gameObject()->SetActive(false);
  if (m_button) m_button->Initiate(Text("toast_0053"), "", "button_green", "");
  for (ReproductItemScroll* part : {m_teaPackage.get(), m_dollPackage.get(), m_interiorPackage.get()})
    if (part) part->Refresh();
}

void ReproductUI::OnClick_Info() { PopupManager::instance()->Display_Terms_ForShop(); }

void ReproductUI::OnClick_DateInfo() { ReproductManager::instance()->Open_ReproductList(); }

// Turns 20250131 into "25.01.31" by cutting the century off. A number with fewer than eight digits
// is returned as plain digits, which keeps the substr calls within range.
std::string ReproductUI::NumberToDate(int number) {
  const std::string digits = std::to_string(number);
  if (digits.size() < 8) return digits;
  return digits.substr(2, 2) + "." + digits.substr(4, 2) + "." + digits.substr(6, 2);
}

bool ReproductUI::Init_PackageScroll(const std::string& name) {
  ReproductManager* sale = ReproductManager::instance();
  const auto& packages = sale->PackageDict();
  const auto found = packages.find(name);
  // Both lookups come before the first write, so a refused name leaves the labels and m_itemCode
  // as they were.
  if (found == packages.end()) return false;
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(name);
  if (!item) return false;
  m_itemCode = item->m_iItemCode;
  if (m_title) m_title->text = item->m_strKorName;
  // Both ends of the window must be above 0, otherwise the label keeps its former text. A window
  // of 20250101 and 20250131 reads "25.01.01~25.01.31".
  if (const auto window = sale->Get_Date(name); window && (*window)[0] > 0 && (*window)[1] > 0 && m_date)
    m_date->text = NumberToDate((*window)[0]) + "~" + NumberToDate((*window)[1]);
  const std::string code = After(name);
  const std::string picture = found->second.m_packageCode;
  const std::string tail = After(picture);
  ResourceManager* resources = ResourceManager::instance();
  // The "kitty" ending is capitalised to match its sprite name, "Adventure_Kitty"; other endings
  // are used exactly as the table spells them.
  if (m_backGroundUIImage)
    m_backGroundUIImage->sprite = resources->Get_Sprite(ResourceManager::ATLAS::Banner, "Adventure_" + std::string(tail == "kitty" ? "Kitty" : tail));
  if (m_costText) m_costText->text = PurchaseManager::instance()->Get_Pricing(name);
  if (m_buttonIcon) m_buttonIcon->sprite = resources->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_" + picture);
  const std::pair<ReproductItemScroll*, std::pair<const char*, const char*>> parts[] = {
      {m_teaPackage.get(), {"package_tea_", "system_0455"}},
      {m_dollPackage.get(), {"package_doll_", "system_0456"}},
      {m_interiorPackage.get(), {"package_interior_", "system_0457"}}};
  // The three parts share the whole package's code, so "package_all_2501" leads to
  // "package_tea_2501" and its two siblings. Picture and colour come from the whole package's
  // table row, not from the part.
  for (const auto& [scroll, part] : parts) {
    if (!scroll) continue;
    const std::string partName = part.first + code;
    const ReproductManager::Contents* contents = sale->Get_Contents(partName);
    const ItemManager::ItemInfo* partItem = ItemManager::instance()->Get_ItemInfo(partName);
    // A part needs both its contents in the sale table and its own catalogue entry; lacking
    // either, its block is hidden instead of showing stale rows.
    scroll->gameObject()->SetActive(contents && partItem);
    if (contents && partItem)
      scroll->Set_ScrollInfo(partItem->m_iItemCode, picture, Text(part.second), found->second.m_colorCode, *contents);
  }
  bool big = false;
  engine::SpritePtr bigImage = resources->Get_Sprite(ResourceManager::ATLAS::Banner, picture + "_bigimage", &big);
  // If the lookup leaves the flag false, the popup banner's picture takes the place of the large
  // one.
  if (!big) bigImage = resources->Get_Sprite(ResourceManager::ATLAS::Banner, "banner_" + picture + "_popup");
  if (m_backGroundImage) m_backGroundImage->sprite = bigImage;
  if (m_allPackageImage) m_allPackageImage->sprite = bigImage;
  Set_Banner(picture + "_bigimage");
  return true;
}

void ReproductUI::Set_Banner(const std::string& code) {
  // The previous banner is destroyed first, so switching packages does not pile banners up under
  // the same image.
  if (m_bannerPrefab) engine::GameObject::Destroy(m_bannerPrefab.get());
  m_bannerPrefab = nullptr;
  BannerController* banners = ResourceManager::instance()->BannerController();
  engine::GameObject* banner = banners ? banners->Get_BannerPrefab(code) : nullptr;
  if (!m_allPackageImage) return;
  if (!banner) {
    m_allPackageImage->gameObject()->SetActive(true);
    return;
  }
  banner->transform()->SetParent(m_allPackageImage->transform(), false);
  banner->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
  banner->SetActive(true);
  // Only the image component is switched off. Deactivating its whole object would also hide the
  // banner, which has just become its child.
  m_allPackageImage->setEnabled(false);
  banner->transform()->setLocalScale({1.45f, 1.45f, 1.45f});
  m_bannerPrefab = banner;
}

namespace {
// The names of the contents already held at their maximum, and what they pay back.
struct Held {
  std::vector<std::string> names;
  int heart = 0, dollar = 0;
  // Can be called for several products in turn, adding to the same lists and sums. Two maxed
  // contents, one paying 20 in "heart" and one 500 in "Dollar", give two names, heart 20 and
  // dollar 500. A content with another price type is still named but adds no money.
  void Add(const ReproductManager::Contents& contents) {
    for (const ReproductManager::ItemData& content : contents) {
      const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(content.m_itemCode);
      // An item the catalogue lacks is refused by the buy check before any warning.
      if (!item || !ReproductManager::Is_Maxed(content.m_itemCode)) continue;
      names.push_back(item->m_strKorName);
      if (content.m_priceType == "heart") heart += content.m_price;
      else if (content.m_priceType == "Dollar") dollar += content.m_price;
      else engine::Log::Info("최대개수 초과시 금액 데이터가 이상하다? 확인해봐 " + std::to_string(content.m_itemCode));
    }
  }
  // False means no popup was opened and the confirm action was dropped, so the caller has to
  // continue by itself. True means the popup now holds that action.
  bool Warn(const ItemManager::ItemInfo* package, std::function<void()> confirm) const {
    if (names.empty()) return false;
    PopupManager::instance()->Initiate_SimplePopup_forReproduct("simplepopup114", nullptr, std::move(confirm), package, names,
                                                                heart, dollar);
    return true;
  }
};
}  // namespace

// Returns false both for a product without listed contents and for one with nothing held at its
// maximum; in neither case is confirm called.
bool ReproductUI::Check_OverlapItem_eachPack(const std::string& name, std::function<void()> confirm) {
  const ReproductManager::Contents* contents = ReproductManager::instance()->Get_Contents(name);
  if (!contents) return false;
  Held held;
  held.Add(*contents);
  return held.Warn(ItemManager::instance()->Get_ItemInfo(name), std::move(confirm));
}

bool ReproductUI::Check_OverlapItem_All() {
  const std::string code = After(PackageName());
  Held held;
  for (const char* part : {"package_tea_", "package_doll_", "package_interior_"})
    if (const ReproductManager::Contents* contents = ReproductManager::instance()->Get_Contents(part + code)) held.Add(*contents);
  // The popup answers later, when this screen may already be gone, so the action holds a Ref and
  // tests it before calling.
  engine::Ref<ReproductUI> self(this);
  return held.Warn(ItemManager::instance()->Get_ItemInfo(m_itemCode), [self] { if (self) self->Buy_AllProduct(); });
}

void ReproductUI::OnClick_BuyAllProduct() {
  const std::string code = After(PackageName());
  ReproductManager* sale = ReproductManager::instance();
  // All three parts must pass before any popup opens; one failing part ends the click with just a
  // log line.
  for (const char* part : {"package_tea_", "package_doll_", "package_interior_"}) {
    if (!sale->Buy_Checker(part + code)) {
      engine::Log::Info("구매 불가능, 데이터 확인");
      return;
    }
  }
  // The warning replaces the plain confirmation, so the player answers one popup, not two.
  if (Check_OverlapItem_All()) return;
  engine::Ref<ReproductUI> self(this);
  PopupManager::instance()->Initiate_SimplePopup(m_itemCode, "simplepopup112", nullptr,
                                                 [self] { if (self) self->Buy_AllProduct(); }, ResourceManager::ATLAS::Icon, "", 0);
}

void ReproductUI::Buy_AllProduct() {
  const std::string name = PackageName();
  const std::string code = After(name);
  ReproductManager* sale = ReproductManager::instance();
  // Holdings can change while a popup stands open, so the parts are checked again right before the
  // store is called.
  for (const char* part : {"package_tea_", "package_doll_", "package_interior_"})
    if (!sale->Buy_Checker(part + code)) return;
  PurchaseManager::instance()->BuyProductID(name);
}

}  // namespace game
