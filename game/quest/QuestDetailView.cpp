#include "game/quest/QuestDetailView.h"

#include <algorithm>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/data/DataBaseManager.h"
#include "game/data/OutputManager.h"
#include "game/data/TableReader.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/Item_UI.h"

namespace game {

namespace {

using engine::UiBuilder;
using engine::Vector2;

constexpr engine::Color kCard{1.0f, 0.98f, 0.93f, 1.0f};
constexpr engine::Color kRow{0.94f, 0.9f, 0.82f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
constexpr const char* kDaily = "DailyQuest";

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// The item's name in the player's language; the catalogue holds its text code.
std::string ItemName(const ItemManager::ItemInfo& info) { return OutputManager::instance()->Get_ItemOutput(info.m_strKorName); }

// "a/b/c" in its parts, empty ones kept.
std::vector<std::string> SplitAtBars(const std::string& text) {
  std::vector<std::string> out;
  for (size_t start = 0;;) {
    const size_t bar = text.find('/', start);
    out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

engine::Transform* Root(const engine::Ref<engine::GameObject>& root) { return root ? root->transform() : nullptr; }

int Count(const std::vector<std::string>& counts, size_t i) {
  if (i >= counts.size() || counts[i].empty()) return 0;
  const std::optional<int> n = TableReader::WholeNumber(counts[i]);
  if (!n) engine::Log::Warning("QuestDetailView: count \"" + counts[i] + "\" is not a number");
  return n.value_or(0);
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, int size, Vector2 box, Vector2 anchor, Vector2 offset,
                    engine::TextAnchor align) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", size, align, box);
  UiBuilder::Place(UiBuilder::RectOf(text), anchor, offset);
  text->color = kInk;
  text->raycastTarget = false;
  return text;
}

// A row of icons under its heading; the icons line up from the left.
engine::GameObject* ItemRow(engine::GameObject* view, const std::string& name, const std::string& headingCode, float y,
                           engine::GameObject** heading) {
  engine::Image* row = UiBuilder::CreateImage(view, name, kRow, {940.0f, 170.0f});
  row->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(row), {0.5f, 1.0f}, {0.0f, y});
  engine::Text* title = Label(row->gameObject(), "Heading", 30, {260.0f, 150.0f}, {0.0f, 0.5f}, {20.0f, 0.0f},
                              engine::TextAnchor::MiddleLeft);
  title->text = Text(headingCode);
  if (heading) *heading = title->gameObject();
  engine::RectTransform* items = UiBuilder::CreateRect(row->gameObject(), "Items", {640.0f, 150.0f});
  UiBuilder::Place(items, {1.0f, 0.5f}, {-10.0f, 0.0f});
  auto* layout = items->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 10.0f;
  layout->childAlignment = engine::TextAnchor::MiddleLeft;
  return items->gameObject();
}

engine::SkeletonGraphic* Figure(engine::GameObject* view, const std::string& name) {
  engine::RectTransform* rt = UiBuilder::CreateRect(view, name, {300.0f, 420.0f});
  rt->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt->setPivot({0.5f, 0.0f});
  rt->setAnchoredPosition({190.0f, -470.0f});
  auto* spine = rt->gameObject()->AddComponent<engine::SkeletonGraphic>();
  spine->raycastTarget = false;
  return spine;
}

}  // namespace

QuestDetailView* QuestDetailView::Layout(engine::GameObject* parent) {
  engine::Image* card = UiBuilder::CreateImage(parent, "QuestDetail", kCard, {1000.0f, 1400.0f});
  UiBuilder::Fill(UiBuilder::RectOf(card));
  engine::GameObject* go = card->gameObject();
  auto* view = go->AddComponent<QuestDetailView>();

  view->m_spine = Figure(go, "Spine");
  view->m_eventSpine = Figure(go, "EventSpine");
  view->m_eventSpine->gameObject()->SetActive(false);
  view->m_titleText = Label(go, "Title", 44, {600.0f, 90.0f}, {0.0f, 1.0f}, {360.0f, -40.0f}, engine::TextAnchor::MiddleLeft);
  view->m_contextText = Label(go, "Context", 32, {600.0f, 300.0f}, {0.0f, 1.0f}, {360.0f, -150.0f}, engine::TextAnchor::UpperLeft);

  ButtonPopup* howto = ButtonPopup::Layout(go, "BtnHowTo", {200.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(howto), {1.0f, 1.0f}, {-20.0f, -380.0f});
  howto->Initiate(Text("quest_detail_howto"), "", "button_normal", "");
  view->m_howtoButton = howto->gameObject();

  engine::GameObject* giveHeading = nullptr;
  view->m_giveItemRoot = ItemRow(go, "GiveItems", "quest_detail_give", -500.0f, &giveHeading);
  // The whole row of given items goes when the quest gives none.
  view->m_giveItemIcon = giveHeading->transform()->parent()->gameObject();
  view->m_needItemRoot = ItemRow(go, "NeedItems", "quest_detail_need", -690.0f, nullptr);
  view->m_gainItemRoot = ItemRow(go, "GainItems", "quest_detail_reward", -880.0f, nullptr);

  view->m_button = ButtonPopup::Layout(go, "BtnAction", {420.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(view->m_button.get()), {0.5f, 0.0f}, {0.0f, 60.0f});
  if (auto* action = view->m_button->gameObject()->GetComponent<engine::Button>()) {
    action->onClick.AddListener([view] { view->OnClick_Action(); });
  }

  // Back to the page's list of quests.
  engine::Button* close = UiBuilder::CreateButton(go, "BtnClose", Text("quest_detail_back"), {220.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {0.0f, 0.0f}, {20.0f, 80.0f});
  close->onClick.AddListener([go] { go->SetActive(false); });

  // Shown over everything when the page has no quest to show.
  engine::Image* cover = UiBuilder::CreateImage(go, "Cover", kCard, {1000.0f, 1400.0f});
  UiBuilder::Fill(UiBuilder::RectOf(cover));
  cover->gameObject()->SetActive(false);
  view->m_cover = cover->gameObject();
  return view;
}

void QuestDetailView::Open(const std::string& code) {
  ClearItemRows();
  Init_QuestUI(code, -1);
}

void QuestDetailView::ClearItemRows() {
  for (auto* list : {&m_needItemList, &m_gainItemList, &m_giveItemList}) {
    for (engine::Ref<engine::GameObject>& icon : *list) {
      if (icon) engine::GameObject::Destroy(icon.get());
    }
    list->clear();
  }
  m_shownItems.clear();
}

void QuestDetailView::Init_QuestUI(const std::string& code, int /*itemCode*/) {
  auto& table = QuestManager::instance()->QuestDataDic();
  auto found = table.find(code);
  if (found == table.end()) {
    engine::Log::Warning("QuestDetailView: quest " + code + " has no row");
    return;
  }
  questData& row = found->second;
  if (m_cover) m_cover->SetActive(false);
  if (m_giveItemIcon) m_giveItemIcon->SetActive(true);
  m_currentQuestCode = code;
  Set_Event();
  FillTexts(row);
  Set_Spine(row.owner);
  m_isClear = false;
  if (m_howtoButton) m_howtoButton->SetActive(!row.howto.empty());
  FillItems(row);
  SetActionButton(code);
}

void QuestDetailView::FillTexts(questData& row) {
  QuestManager* quests = QuestManager::instance();
  ItemManager* items = ItemManager::instance();
  const bool daily = row.kind == kDaily;
  std::string title = row.questname;
  std::string text = row.context;
  if (TextUtil::Contains(row.context, "{") && !daily) {
    const ItemManager::ItemInfo* item = nullptr;
    int count = 1;
    if (m_isEvent) {
      item = items->Get_ItemInfo(quests->EventQuestController().RandomItemCode());
    } else {
      item = items->Get_ItemInfo(quests->Get_RandomItemCode(row.code));
      count = quests->Get_RandomItemCount(row.code);
    }
    // Several random items, or none: the view keeps what it showed.
    if (!item) return;
    text = TextFormat::Format(row.context, {ItemName(*item), static_cast<int64_t>(count)});
    m_randItemCode = item->m_iItemCode;
  } else if (TextUtil::Contains(row.context, "{") && daily) {
    const std::string need = row.needitem.empty() ? std::string() : row.needitem.front();
    const std::vector<std::string> parts = SplitAtBars(need);
    const std::string word = DailyGoalWord(need);
    if (parts.size() >= 2 && word == "Dollar") {
      const float amount = static_cast<float>(Count(row.needitemcount, 0)) * 0.01f;
      text = TextFormat::Format(row.context, {TextFormat::FormatValue(amount, "N2")});
    } else {
      const ItemManager::ItemInfo* item = items->Get_ItemInfo(word);
      text = TextFormat::Format(row.context, {item ? ItemName(*item) : word});
    }
  } else if (row.code == "DQuest_0001" && daily) {
    title = row.questname + "(" + std::to_string(5 - quests->CurrentDailyQuestNum()) + "/5)";
  }
  if (m_titleText) m_titleText->text = title;
  if (m_contextText) m_contextText->text = text;
}

std::string QuestDetailView::DailyGoalWord(const std::string& need) {
  const std::vector<std::string> parts = SplitAtBars(need);
  if (parts.size() >= 3) return parts[2];
  if (parts.size() == 2) return parts[1];
  if (!TextUtil::Contains(need, "Adventure")) return need;
  DataBaseManager* tables = DataBaseManager::instance();
  const std::vector<std::string> codes = tables->Get_AdventureCodes();
  if (std::find(codes.begin(), codes.end(), need) == codes.end()) {
    engine::Log::Warning("QuestDetailView: no adventure " + need);
    return need;
  }
  return Text(tables->Get_AdventureData(need).adventurename);
}

int QuestDetailView::RandomTeaReward(const std::string& code, int price, int randomCount) {
  if (code == "RQuest_0001" || code == "RQuest_0002") return static_cast<int>(static_cast<float>(price) * 4.0f);
  static const char* const kScaled[] = {"RQuest_0003", "RQuest_0004", "RQuest_0005", "RQuest_0006", "RQuest_0007"};
  for (const char* scaled : kScaled) {
    if (code == scaled) return static_cast<int>(static_cast<float>(price) * 1.5f * static_cast<float>(randomCount));
  }
  return -1;
}

void QuestDetailView::FillItems(questData& row) {
  QuestManager* quests = QuestManager::instance();
  ItemManager* items = ItemManager::instance();
  const std::string kind = row.kind == kDaily ? kDaily : "";

  // Given items; a table row with no given items holds one empty element.
  const bool noGive = row.giveitem.empty() || (row.giveitem.size() == 1 && row.giveitem[0].empty());
  if (m_giveItemIcon) m_giveItemIcon->SetActive(!noGive);
  if (!noGive) {
    if (row.giveitemcount.size() < row.giveitem.size()) row.giveitemcount.resize(row.giveitem.size());
    for (size_t i = 0; i < row.giveitem.size(); ++i) {
      if (row.giveitemcount[i].empty()) row.giveitemcount[i] = "0";
      CreateItemUI(row.giveitem[i], Count(row.giveitemcount, i), TYPE::GIVE, Root(m_giveItemRoot), m_giveItemList, kind);
    }
  }

  // Rewards; a count list shorter than the item list counts every reward once.
  if (row.gainitemcount.size() < row.gainitem.size()) row.gainitemcount.assign(row.gainitem.size(), "1");
  for (size_t i = 0; i < row.gainitem.size(); ++i) {
    if (row.gainitem[i].empty()) continue;
    if (TextUtil::Contains(row.gainitemcount[i], "완성")) {
      const ItemManager::ItemInfo* tea = items->Get_ItemInfo(quests->Get_RandomItemCode(row.code));
      const int amount = RandomTeaReward(row.code, tea ? tea->m_iPriceDollar : 0, quests->Get_RandomItemCount(row.code));
      if (amount >= 0) CreateItemUI("Dollar", amount, TYPE::GAIN, Root(m_gainItemRoot), m_gainItemList, "");
      continue;
    }
    if (row.kind == kDaily && row.code == "DQuest_0001") row.gainitemcount[i] = "0";
    CreateItemUI(row.gainitem[i], Count(row.gainitemcount, i), TYPE::GAIN, Root(m_gainItemRoot), m_gainItemList, kind);
  }

  // Needs.
  for (size_t i = 0; i < row.needitem.size(); ++i) {
    const std::string& need = row.needitem[i];
    if (need.empty()) continue;
    if (row.code == "RQuest_0020") {
      const std::vector<int> codes = quests->Get_RandomItemCodes(row.code).value_or(std::vector<int>{});
      const std::vector<int> counts = quests->Get_RandomItemCounts(row.code).value_or(std::vector<int>{});
      for (size_t j = 0; j < codes.size(); ++j) {
        const ItemManager::ItemInfo* doll = items->Get_ItemInfo(codes[j]);
        CreateItemUI(doll ? doll->m_strVariableName : std::string(), j < counts.size() ? counts[j] : 0, TYPE::NEED,
                     Root(m_needItemRoot), m_needItemList, "");
      }
    } else if (TextUtil::Contains(need, "{") && row.kind == kDaily) {
      CreateItemUI(need, 0, TYPE::NEED, Root(m_needItemRoot), m_needItemList, kDaily);
    } else if (TextUtil::Contains(need, "{") && m_isEvent) {
      const ItemManager::ItemInfo* tea = items->Get_ItemInfo(quests->EventQuestController().RandomItemCode());
      CreateItemUI(tea ? tea->m_strVariableName : std::string(), 1, TYPE::NEED, Root(m_needItemRoot), m_needItemList, "");
    } else if (TextUtil::Contains(need, "{")) {
      if (const ItemManager::ItemInfo* tea = items->Get_ItemInfo(quests->Get_RandomItemCode(row.code))) {
        CreateItemUI(tea->m_strVariableName, quests->Get_RandomItemCount(row.code), TYPE::NEED, Root(m_needItemRoot),
                     m_needItemList, "");
      }
    } else {
      CreateItemUI(need, Count(row.needitemcount, i), TYPE::NEED, Root(m_needItemRoot), m_needItemList, kind);
    }
  }
}

void QuestDetailView::SetActionButton(const std::string& code) {
  QuestManager* quests = QuestManager::instance();
  const std::vector<std::string>& open = quests->m_currentQuestCodes;
  const bool isOpen = std::find(open.begin(), open.end(), code) != open.end() || code == quests->m_currentDailyQuestCode ||
                      code == quests->m_finDailyQuestCode;
  const bool shown = gameObject()->activeInHierarchy();
  if (isOpen) {
    if (shown) {
      Stop_CheckIsClear();
      Start_CheckIsClear();
    }
  } else if (m_isEvent) {
    if (shown) {
      Stop_CheckIsClear();
      m_isClear = quests->EventQuestController().Is_CurrentQuestClear();
      if (m_changeButtonState) m_changeButtonState(m_isClear);
    }
  } else {
    if (shown) Stop_CheckIsClear();
    if (m_button) m_button->Initiate(Text("toast_0094"), "", "button_green", "");
  }
}

void QuestDetailView::Set_Event() {
  auto row = QuestManager::instance()->EventQuestController().Get_CurrentEventQuest();
  m_isEvent = row && row->code == m_currentQuestCode;
}

void QuestDetailView::Set_Spine(const std::string& owner) {
  const bool cat = TextUtil::Contains(owner, "cat_");
  if (m_spine) m_spine->gameObject()->SetActive(!cat);
  if (m_eventSpine) m_eventSpine->gameObject()->SetActive(cat);
  engine::SkeletonGraphic* figure = cat ? m_eventSpine.get() : m_spine.get();
  if (!figure) return;
  ResourceManager::SkeletonPtr data = ResourceManager::instance()->Get_CustomerSpine(owner);
  if (!data) {
    engine::Log::Warning("QuestDetailView: no figure for " + owner);
    return;
  }
  figure->skeletonDataName = data->name();
  figure->initialSkinName.clear();
  figure->AnimationName.clear();
  figure->Initialize(true);
  const std::string animation = cat ? "S_cat_idle" : TextUtil::ToLower(owner) == "hana" ? "S_idle" : "idle";
  figure->SetAnimationName(animation, true);
  figure->timeScale = 1.0f;
  // The figure stands in its box whatever the skeleton's size.
  auto* rt = static_cast<engine::RectTransform*>(figure->transform());
  const Vector2 pixels = data->size() * (1.0f / data->scale());
  if (pixels.x > 0.0f && pixels.y > 0.0f) {
    const float fit = std::min(300.0f / pixels.x, 420.0f / pixels.y);
    figure->transform()->setLocalScale({fit, fit, 1.0f});
    rt->setSizeDelta(pixels);
  }
}

void QuestDetailView::CreateItemUI(const std::string& name, int count, TYPE type, engine::Transform* parent,
                                   std::vector<engine::Ref<engine::GameObject>>& list, const std::string& questKind) {
  const size_t bar = name.find('/');
  const std::string item = bar == std::string::npos ? name : name.substr(bar + 1);
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(item);
  const int itemCode = info ? info->m_iItemCode : 0;
  m_shownItems.push_back({type, itemCode, count, item});
  if (!parent) return;
  engine::GameObject* icon = MakeItemIcon(parent, itemCode, count, type, item, questKind);
  if (!icon) return;
  icon->transform()->setLocalScale({0.5f, 0.5f, 0.8f});
  list.emplace_back(icon);
}

engine::GameObject* QuestDetailView::MakeItemIcon(engine::Transform* parent, int itemCode, int count, TYPE /*type*/,
                                                  const std::string& name, const std::string& /*questKind*/) {
  // Until the quest icon comes, the shared item cell shows the item and its count.
  Item_UI* cell = Item_UI::Layout(parent->gameObject(), "Item_" + name, {260.0f, 260.0f});
  if (itemCode > 0) cell->Init_Item_Count(itemCode, count);
  return cell->gameObject();
}

void QuestDetailView::Start_CheckIsClear() {
  CheckIsClear();
  InvokeRepeating([this] { CheckIsClear(); }, kClearCheckPeriod, kClearCheckPeriod, "CheckIsClear");
}

void QuestDetailView::Stop_CheckIsClear() { CancelInvoke("CheckIsClear"); }

void QuestDetailView::CheckIsClear() {
  m_isClear = QuestManager::instance()->IsQuestClear(m_currentQuestCode);
  if (m_changeButtonState) {
    m_changeButtonState(m_isClear);
  } else if (m_button) {
    m_button->Initiate(Text(m_isClear ? "quest_claim" : "quest_inprogress"), "", m_isClear ? "button_green" : "button_normal", "");
  }
}

void QuestDetailView::OnClick_Action() {
  // The page's own button look takes the claim with it; alone, the view claims a cleared open quest.
  if (m_changeButtonState || !m_isClear) return;
  const std::vector<std::string>& open = QuestManager::instance()->m_currentQuestCodes;
  if (std::find(open.begin(), open.end(), m_currentQuestCode) == open.end()) return;
  if (!QuestManager::instance()->Claim_Quest(m_currentQuestCode)) return;
  Stop_CheckIsClear();
  gameObject()->SetActive(false);
}

void QuestDetailView::OnDisable() { Stop_CheckIsClear(); }

}  // namespace game
