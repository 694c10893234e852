/*
 * Shows and flips the favourite state of one entry, either a catalogue item or a custom doll key.
 * Set_Active binds the entry and reads its state from the save; from then on m_isActive is the
 * copy that clicks and colours go by. A click writes the change to the matching favourite list,
 * shows a toast, has the book redraw its marks and last runs the callback given at binding.
 */
#include "game/story/FavoriteMarker.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/UI_Book.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {

// The favourite list of a catalogue item: teas apart, every other category with the dolls.
const char* ListOf(const ItemManager::ItemInfo& info) {
  return info.m_strCategory == "Tea" ? SaveManager::m_strBookTea_Favorite : SaveManager::m_strBookDoll_Favorite;
}

// Works on a copy, so the shared colour constants keep their own alpha.
engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace

FavoriteMarker* FavoriteMarker::Layout(engine::GameObject* parent, const std::string& name) {
  engine::Image* base = engine::UiBuilder::CreateImage(parent, name, engine::UiBuilder::PlainDisc(), {96.0f, 96.0f});
  FramePicture::Dress(base, "marker_disc");
  engine::GameObject* go = base->gameObject();
  go->AddComponent<engine::Button>();
  engine::Image* icon = engine::UiBuilder::CreateImage(
      go, "Icon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_star"), {64.0f, 64.0f});
  icon->raycastTarget = false;
  auto* marker = go->AddComponent<FavoriteMarker>();
  marker->m_base = base;
  marker->m_icon = icon;
  // A new marker is grey and hidden until Set_Active binds it to an entry.
  marker->Set_Disable();
  go->SetActive(false);
  return marker;
}

void FavoriteMarker::Awake() {
  // Layout adds the Button ahead of this component, so it is there to be found.
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick_FavoriteMarker(); });
}

// Points a cloned marker at its own disc and star; otherwise it would colour those of the marker
// it was cloned from.
void FavoriteMarker::RemapReferences(const engine::CloneMap& map) {
  engine::Component::RemapReferences(map);
  m_base = map.Map(m_base.get());
  m_icon = map.Map(m_icon.get());
}

void FavoriteMarker::Set_Active(int _itemCode, End_Func _func) {
  gameObject()->SetActive(true);
  m_itemInfo = ItemManager::instance()->Get_ItemInfo(_itemCode);
  // Only one kind of target is bound at a time: this overload clears the key, the other one clears
  // the item info. An item code without info hides the marker.
  m_code.clear();
  if (!m_itemInfo) {
    gameObject()->SetActive(false);
    return;
  }
  Bind(SaveManager::instance()->FavoriteBook_Contain(ListOf(*m_itemInfo), _itemCode), std::move(_func));
}

void FavoriteMarker::Set_Active(const std::string& _code, End_Func _func) {
  gameObject()->SetActive(true);
  // An empty key hides the marker and returns before the binding is touched.
  if (_code.empty()) {
    gameObject()->SetActive(false);
    return;
  }
  m_itemInfo = nullptr;
  m_code = _code;
  Bind(SaveManager::instance()->FavoriteBook_Contain(SaveManager::m_strBookCustomDoll_Favorite, _code), std::move(_func));
}

void FavoriteMarker::Bind(bool isActive, End_Func func) {
  m_isActive = isActive;
  ShowState();
  m_endFunc = std::move(func);
}

void FavoriteMarker::ShowState() {
  if (m_isActive) {
    Set_Enable();
  } else {
    Set_Disable();
  }
}

void FavoriteMarker::Set_Enable() {
  if (m_base) m_base->color = Constant::g_colYellow;
  if (m_icon) m_icon->color = WithAlpha(Constant::g_colDarkRed, 0.35f);
}

void FavoriteMarker::Set_Disable() {
  if (m_base) m_base->color = Constant::g_colLightGrey;
  if (m_icon) m_icon->color = WithAlpha(Constant::g_colGrey, 1.0f);
}

// The item info is asked first and the key only without it. The state flips after the save call
// and before the toast, which words the new state: a click on an active marker removes the
// favourite, sets m_isActive to false and shows "toast_0270".
void FavoriteMarker::OnClick_FavoriteMarker() {
  SaveManager* save = SaveManager::instance();
  if (m_itemInfo) {
    const char* list = ListOf(*m_itemInfo);
    if (m_isActive) {
      save->Remove_FavoriteBookInfo(list, m_itemInfo->m_iItemCode);
    } else {
      save->Save_FavoriteBookInfo(list, m_itemInfo->m_iItemCode);
    }
    m_isActive = !m_isActive;
  } else if (!m_code.empty()) {
    if (m_isActive) {
      save->Remove_FavoriteBookInfo(SaveManager::m_strBookCustomDoll_Favorite, m_code);
    } else {
      save->Save_FavoriteBookInfo(SaveManager::m_strBookCustomDoll_Favorite, m_code);
    }
    m_isActive = !m_isActive;
  }
  Display_Toast();
  Refresh();
  // A copy: the callback may bind this marker again.
  if (End_Func done = m_endFunc) done();
}

void FavoriteMarker::Display_Toast() {
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_ToastPopup(popups->GetOutputContext(m_isActive ? "toast_0269" : "toast_0270"));
}

void FavoriteMarker::Refresh() {
  ShowState();
  // A marker with no book above it just recolours itself.
  if (UI_Book* book = gameObject()->GetComponentInParent<UI_Book>(true)) book->Refresh_ItemList_FavoriteMark();
}

}  // namespace game
