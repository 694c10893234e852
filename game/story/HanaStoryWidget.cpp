#include "game/story/HanaStoryWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/BookType.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_EventWidgetManager.h"
#include "game/story/HanaStoryWidgetLayer.h"
#include "game/story/StoryManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

using engine::UiBuilder;

constexpr const char* kLayer = "StoryWidgets";
// Under the mailbox button at the right edge, where no area keeps a control of its own (the top row
// is full once the season pass button shows); a later chapter's bubble lies over an earlier one, which
// shows again once the later is played.
constexpr float kBubble = 96.0f;
constexpr float kRight = -50.0f;
constexpr float kTop = -470.0f;

// The layer the widgets stand in, with the event widgets: over the areas, under every screen or menu
// opened over them; made on first use.
engine::GameObject* Layer(UI_Main* main, bool make) {
  if (!main) return nullptr;
  if (engine::Transform* found = main->transform()->Find(kLayer)) return found->gameObject();
  if (!make) return nullptr;
  engine::GameObject* layer = UiBuilder::CreateLayer(main->gameObject(), kLayer, UI_Main_EventWidgetManager::kSortingOrder);
  // The main screen is a layer itself: this one covers it rather than sitting off its centre.
  UiBuilder::Fill(UiBuilder::RectOf(layer));
  layer->AddComponent<HanaStoryWidgetLayer>();
  return layer;
}

}  // namespace

HanaStoryWidget* HanaStoryWidget::Find(UI_Main* main, const std::string& chapter) {
  engine::GameObject* layer = Layer(main, false);
  if (!layer) return nullptr;
  for (int i = 0; i < layer->transform()->childCount(); ++i) {
    engine::GameObject* child = layer->transform()->GetChild(i)->gameObject();
    if (child->destroyPending()) continue;
    auto* widget = child->GetComponent<HanaStoryWidget>();
    if (widget && widget->m_chapter == chapter) return widget;
  }
  return nullptr;
}

HanaStoryWidget* HanaStoryWidget::Show(UI_Main* main, const std::string& chapter) {
  if (!main || chapter.empty() || TutorialManager::instance()->m_isTuto) return nullptr;
  if (HanaStoryWidget* shown = Find(main, chapter)) return shown;
  engine::GameObject* layer = Layer(main, true);
  // A white bubble with Hana's picture.
  engine::Button* bubble = UiBuilder::CreateButton(layer, "StoryWidget_" + chapter, "", {kBubble, kBubble});
  UiBuilder::Place(UiBuilder::RectOf(bubble), {1.0f, 1.0f}, {kRight, kTop});
  engine::Image* picture = UiBuilder::CreateImage(bubble->gameObject(), "Image",
                                                  ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Customer, "hanaStory"));
  picture->transform()->setLocalScale({0.4f, 0.4f, 1.0f});
  picture->raycastTarget = false;
  auto* widget = bubble->gameObject()->AddComponent<HanaStoryWidget>();
  widget->m_chapter = chapter;
  bubble->onClick.AddListener([widget] { widget->OnClick(); });
  UIManager::instance()->SetActive_NewIcon_inNote(BookType::CUSTOMER, true, -1);
  engine::Log::Info("HanaStoryWidget: " + chapter + " can be played");
  return widget;
}

void HanaStoryWidget::OnClick() {
  if (TutorialManager::instance()->m_isTuto) return;
  SoundManager::instance()->Play_Audio("sfx_button1");
  StoryManager::instance()->Play_Story("hana", m_chapter, true, false);
  SaveManager::instance()->Save_GeneralFlag("hana_" + m_chapter, true);
  engine::GameObject::Destroy(gameObject());
}

}  // namespace game
