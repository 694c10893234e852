#include "game/mainscreen/UI_PostBanner.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/data/CurrencyShopData.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Post.h"
#include "game/popup/PopupManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "game/story/UI_Book.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

UI_PostBanner* UI_PostBanner::Layout(GameObject* parent, const std::string& name) {
  engine::Image* image = UiBuilder::CreateImage(parent, name, engine::SpritePtr{}, {900.0f, 300.0f});
  GameObject* go = image->gameObject();
  auto* page = go->AddComponent<UI_PostBanner>();
  page->m_image = image;
  // The banner's words, on the calm left part its picture leaves for them, clear of the mailbox's left
  // arrow that stands over the banner's edge.
  engine::Text* words = UiBuilder::CreateText(go, "Words", "", 42, engine::TextAnchor::MiddleCenter, {430.0f, 200.0f});
  words->bold = true;
  words->color = engine::Color{0.35f, 0.23f, 0.16f, 1.0f};
  words->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(words), {0.0f, 0.5f}, {80.0f, 0.0f});
  words->gameObject()->SetActive(false);
  page->m_words = words;
  auto* button = go->AddComponent<engine::Button>();
  engine::Ref<UI_PostBanner> self(page);
  button->onClick.AddListener([self] { if (self) self->OnClick_Banner(); });
  return page;
}

void UI_PostBanner::Init(const PostBannerData& _data) {
  m_data = _data;
  m_hasData = true;
  if (!m_image) return;
  m_image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Banner, "banner_" + _data.spritename);
  m_image->SetNativeSize();
  if (!m_words) return;
  // A banner with words names their text code in the manifest ("words"); one without keeps its own name.
  const std::string label = m_image->sprite ? m_image->sprite->label : std::string();
  const bool named = label.find_first_not_of(' ') != std::string::npos && label != m_image->sprite->name;
  m_words->text = named ? PopupManager::instance()->GetOutputContext(label) : std::string();
  m_words->gameObject()->SetActive(named);
}

void UI_PostBanner::OnClick_Banner() {
  if (!m_hasData || m_data.link.empty()) return;
  const std::string& link = m_data.link;
  engine::Recorder::Record("UI_PostBanner", "OnClick_Banner", link);
  SeasonPassManager* season = SeasonPassManager::instance();
  if (link == kSeasonPassLink && !season->m_currentSeasonCode.empty()) {
    // The new-season banner leads to the season it announces, not to the pass's shop card.
    season->Display_SeasonPass();
  } else if (ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(link)) {
    StoreManager* store = StoreManager::instance();
    const CurrencyShopData* row = store->Get_CurrencyShopData(item->m_iItemCode);
    store->Open_Shop(ItemManager::SHOP_TYPE::currency);
    if (row && !row->categoryoutput.empty()) {
      store->ChangeCategory(row->categoryoutput.front());
      store->ChangeScrollValue_ItemName_currency(link);
    }
  } else if (TextUtil::Contains(link, "talk") || TextUtil::Contains(link, "hana")) {
    UI_Main* main = UIManager::instance()->UI_MAIN();
    UI_Book* book = main && main->m_noteUI ? main->m_noteUI->GetComponent<UI_Book>() : nullptr;
    if (book) {
      main->m_noteUI->SetActive(true);
      book->ChangeCategory(UI_Book::BOOK_TYPE::CUSTOMER);
      if (!TextUtil::Contains(link, "talk")) book->Open_CustomerPage("hana");
    } else {
      engine::Log::Warning("UI_PostBanner: the main screen has no book");
    }
  } else {
    engine::Application::OpenURL(link);
  }
  // The mailbox goes with the options window it lies over, so no empty window stays behind.
  if (UI_Post* post = UI_Post::Get()) post->Close();
}

}  // namespace game
