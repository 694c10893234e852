/*
 * Lays out a package's card in the shop list and keeps its count, frame colour and place button in
 * step with what the player owns and has placed. Init_InteriorSet binds the card to a package, and
 * Refresh then works out the state, including the cached answer that decides what the place button
 * does. The see button opens the detail popup. The place button leads to the hall choice when
 * there is a second hall, else to a popup with two ways of placing, and Refresh is passed along to
 * run afterwards.
 */
#include "game/interior/InteriorSetUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorPackageController.h"
#include "game/interior/InteriorSetPopup.h"
#include "game/interior/InteriorShopController.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

const engine::Color kInk{0.31f, 0.24f, 0.2f, 1.0f};

int Owned(int code) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
  return info ? info->m_iItemCount : 0;
}

}  // namespace

InteriorSetUI* InteriorSetUI::Layout(GameObject* parent, const std::string& name, engine::Vector2 size) {
  engine::Image* card = UiBuilder::CreatePanel(parent, name, size, engine::Color{1.0f, 0.98f, 0.93f, 1.0f});
  GameObject* go = card->gameObject();
  auto* slot = go->AddComponent<InteriorSetUI>();
  engine::Image* thumb = UiBuilder::CreateImage(go, "Thumbnail", engine::Color::white(), {170.0f, 170.0f});
  UiBuilder::Place(UiBuilder::RectOf(thumb), {0.0f, 1.0f}, {20.0f, -20.0f});
  thumb->preserveAspect = true;
  thumb->raycastTarget = false;
  // The 230 taken off the card's width is the 205 the title is set in from the left plus 25 to
  // spare; a card 500 wide gives a title of 270.
  engine::Text* title = UiBuilder::CreateText(go, "Name", "", 32, engine::TextAnchor::UpperLeft, {size.x - 230.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(title), {0.0f, 1.0f}, {205.0f, -25.0f});
  title->color = kInk;
  title->bold = true;
  title->raycastTarget = false;
  engine::Image* frame = UiBuilder::CreateImage(go, "CountFrame", Constant::g_colMain, {140.0f, 56.0f});
  FramePicture::Dress(frame, "bar_tint", Constant::g_colMain);
  UiBuilder::Place(UiBuilder::RectOf(frame), {0.0f, 1.0f}, {205.0f, -130.0f});
  frame->raycastTarget = false;
  engine::Text* count = UiBuilder::CreateText(frame->gameObject(), "Count", "0/0", 30, engine::TextAnchor::MiddleCenter, {140.0f, 56.0f});
  count->color = Constant::g_colRealWhite;
  count->raycastTarget = false;
  // The two buttons with their side margins need 2 x 225 + 2 x 20 = 490, so a narrower card would
  // make them overlap.
  ButtonPopup* see = ButtonPopup::Layout(go, "See", {225.0f, 76.0f});
  UiBuilder::Place(UiBuilder::RectOf(see), {0.0f, 0.0f}, {20.0f, 14.0f});
  ButtonPopup* place = ButtonPopup::Layout(go, "Place", {225.0f, 76.0f});
  UiBuilder::Place(UiBuilder::RectOf(place), {1.0f, 0.0f}, {-20.0f, 14.0f});
  see->m_text->fontSize = 28;
  place->m_text->fontSize = 28;
  slot->m_seeButton = see;
  slot->m_interiorButton = place;
  slot->m_thumbnailImage = thumb;
  slot->m_countImage = frame;
  slot->m_countText = count;
  slot->m_nameText = title;
  return slot;
}

// A cloned card must update its own widgets, so the references Layout stored are mapped to the
// clone's.
void InteriorSetUI::RemapReferences(const engine::CloneMap& map) {
  m_seeButton = map.Map(m_seeButton.get());
  m_interiorButton = map.Map(m_interiorButton.get());
  m_thumbnailImage = map.Map(m_thumbnailImage.get());
  m_countImage = map.Map(m_countImage.get());
  m_countText = map.Map(m_countText.get());
  m_nameText = map.Map(m_nameText.get());
}

// Both buttons must be set before this runs, as a missing one is passed over without a listener.
void InteriorSetUI::Awake() {
  engine::Ref<InteriorSetUI> self(this);
  if (m_seeButton) m_seeButton->onClick.AddListener([self] { if (self) self->OnClick_See(); });
  if (m_interiorButton) m_interiorButton->onClick.AddListener([self] { if (self) self->OnClick_Interior(); });
}

// The name is kept beside the data because the detail popup and the placing list are looked up by
// name. When no package has that name, m_data is null and Refresh changes nothing.
void InteriorSetUI::Init_InteriorSet(const std::string& name) {
  m_packageName = name;
  InteriorPackageController* packages = StoreManager::instance()->InteriorPackController();
  m_data = packages ? packages->Get_InteriorPackData(name) : nullptr;
  if (m_thumbnailImage) {
    m_thumbnailImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Interior_Thumbnail, "thumbnail_" + name);
  }
  if (m_nameText) m_nameText->text = PopupManager::instance()->GetOutputContext(name);
  if (m_seeButton) m_seeButton->Initiate(PopupManager::instance()->GetOutputContext("label_set_see"), "", "button_normal", "");
  Refresh();
}

// One copy is enough for an item to count here, unlike the detail popup's count, which asks for
// the package's full number.
int InteriorSetUI::HaveCount(const InteriorPackageData& package) {
  int have = 0;
  for (const auto& [code, count] : package.m_packageItemsDict)
    if (Owned(code) >= 1) ++have;
  return have;
}

// Each item must be owned in full number and have at least one copy beyond Get_InteriorCount. With
// 2 needed and 3 owned, a count of 2 passes and a count of 3 fails. A package without items
// passes.
bool InteriorSetUI::CanInterior(const InteriorPackageData& package) {
  const InteriorManager* manager = InteriorManager::instance();
  for (const auto& [code, count] : package.m_packageItemsDict) {
    const int owned = Owned(code);
    if (owned < count || manager->Get_InteriorCount(code) >= owned) return false;
  }
  return true;
}

// The three signs follow different rules. With 4 chairs and 1 lamp needed and one of each owned,
// the text reads "2/2", yet the frame keeps its main colour and the button is "button_null",
// because 3 chairs are lacking.
void InteriorSetUI::Refresh() {
  if (!m_data) return;
  const int total = static_cast<int>(m_data->m_packageItemsDict.size());
  if (m_countText) m_countText->text = std::to_string(HaveCount(*m_data)) + "/" + std::to_string(total);
  const bool can = CanInterior(*m_data);
  if (m_interiorButton) m_interiorButton->Initiate(PopupManager::instance()->GetOutputContext("system_0382"), "", can ? "button_green" : "button_null", "");
  // OnClick_Interior reads this cached answer, so the click agrees with the button as it was last
  // drawn.
  m_canInterior = can;
  bool all = true;
  // Ownership alone decides the frame colour: a complete package stays yellow even when its copies
  // are all placed and the button is off.
  for (const auto& [code, count] : m_data->m_packageItemsDict)
    if (Owned(code) < count) all = false;
  if (m_countImage) m_countImage->color = all ? Constant::g_colYellow : Constant::g_colMain;
}

void InteriorSetUI::OnClick_See() {
  InteriorShopController* shops = InteriorShopController::Current();
  if (InteriorSetPopup* popup = shops ? shops->InteriorSetPopup() : nullptr) popup->Init_InteriorSetPopupUI(m_packageName);
}

// The button still takes clicks in its "button_null" look and answers them with a toast.
void InteriorSetUI::OnClick_Interior() {
  if (m_canInterior) Display_Popup();
  else PopupManager::instance()->Initiate_ToastPopup("toast_0232");
}

void InteriorSetUI::Display_Popup() {
  engine::Ref<InteriorSetUI> self(this);
  // With a second hall the player has to choose where the set goes, so the package's records are
  // handed to the hall popup. This branch returns even if that popup cannot be reached, and the
  // simple popup is not used instead.
  if (InteriorManager::Has_SecondHall()) {
    InteriorShopController* shops = InteriorShopController::Current();
    InteriorPackageController* packages = StoreManager::instance()->InteriorPackController();
    if (InteriorSetPopup* popup = shops ? shops->InteriorSetPopup() : nullptr) {
      if (packages) popup->Init_HallSelectPopupUI(packages->Get_InteriorDataList(m_packageName), [self] { if (self) self->Refresh(); });
    }
    return;
  }
  // The first callback resets the interior before placing the set; the second places it without a
  // reset.
  PopupManager::instance()->Initiate_SimplePopup("simplepopup93", [self] { if (self) self->Reset_Interior_Once(); },
                                                 [self] { if (self) self->Set_Interior_Once(); }, ResourceManager::ATLAS::Icon, "", 0,
                                                 std::string());
}

void InteriorSetUI::Set_Interior_Once() {
  InteriorPackageController* packages = StoreManager::instance()->InteriorPackController();
  if (!packages) return;
  engine::Ref<InteriorSetUI> self(this);
  // Refresh is handed over as the callback because placing can change Get_InteriorCount, on which
  // the place button depends.
  InteriorManager::instance()->Set_Interior_byList(packages->Get_InteriorDataList(m_packageName), 0.0f, true,
                                                   [self] { if (self) self->Refresh(); });
}

void InteriorSetUI::Reset_Interior_Once() {
  // The reset has to come first; in the other order it would act on the set just placed.
  InteriorManager::instance()->Reset_Interior();
  Set_Interior_Once();
}

}  // namespace game
