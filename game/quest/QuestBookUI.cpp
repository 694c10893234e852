#include "game/quest/QuestBookUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/data/OutputManager.h"
#include "game/data/TableReader.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestDetailView.h"
#include "game/quest/QuestManager.h"
#include "game/story/CutSceneManager.h"

namespace game {

namespace {

using engine::UiBuilder;

constexpr engine::Color kInk{0.25f, 0.18f, 0.12f, 1.0f};

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

std::string Filled(std::string pattern, const std::string& value) {
  if (const size_t at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}

// "Name ×count" for each reward the catalogue names, the money by its shown name.
std::string RewardText(const questData& row) {
  std::string out;
  for (size_t i = 0; i < row.gainitem.size(); ++i) {
    if (row.gainitem[i].empty()) continue;
    // The catalogue's name column holds the text code of the name in the player's language.
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(row.gainitem[i]);
    const std::string name = OutputManager::instance()->Get_ItemOutput(info ? info->m_strKorName : row.gainitem[i]);
    const std::string count = i < row.gainitemcount.size() && !row.gainitemcount[i].empty() ? row.gainitemcount[i] : "1";
    out += (out.empty() ? "" : ", ") + name + " ×" + count;
  }
  return out;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, int size, engine::Vector2 box, engine::Vector2 anchor,
                    engine::Vector2 offset, engine::TextAnchor align) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", size, align, box);
  UiBuilder::Place(UiBuilder::RectOf(text), anchor, offset);
  text->color = kInk;
  text->raycastTarget = false;
  return text;
}

Area_Hall* FirstHall() {
  Area* area = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First);
  return dynamic_cast<Area_Hall*>(area);
}

}  // namespace

QuestBookUI* QuestBookUI::Layout(engine::GameObject* page) {
  auto* ui = page->AddComponent<QuestBookUI>();
  for (int i = 0; i < kMaxEntries; ++i) {
    engine::Image* box = UiBuilder::CreateImage(page, "Quest" + std::to_string(i), engine::Color{1.0f, 1.0f, 1.0f, 0.9f}, {1000.0f, 250.0f});
    UiBuilder::Place(UiBuilder::RectOf(box), {0.5f, 1.0f}, {0.0f, -20.0f - 270.0f * static_cast<float>(i)});
    engine::GameObject* root = box->gameObject();
    Entry entry;
    entry.root = root;
    // Texts on the left, the claim on the right; each label's pivot sits at its anchor.
    entry.title = Label(root, "Title", 40, {600.0f, 60.0f}, {0.0f, 1.0f}, {30.0f, -20.0f}, engine::TextAnchor::MiddleLeft);
    entry.context = Label(root, "Context", 28, {600.0f, 100.0f}, {0.0f, 0.5f}, {30.0f, -5.0f}, engine::TextAnchor::MiddleLeft);
    entry.reward = Label(root, "Reward", 28, {600.0f, 50.0f}, {0.0f, 0.0f}, {30.0f, 15.0f}, engine::TextAnchor::MiddleLeft);
    engine::Button* claim = UiBuilder::CreateButton(root, "BtnClaim", Text("quest_claim"), {220.0f, 110.0f});
    UiBuilder::Place(UiBuilder::RectOf(claim), {1.0f, 0.5f}, {-30.0f, 0.0f});
    claim->gameObject()->GetComponent<engine::Image>()->color = engine::Color{1.0f, 0.85f, 0.45f, 1.0f};
    claim->onClick.AddListener([ui, i] { ui->OnClick_Claim(i); });
    entry.claim = claim->gameObject();
    entry.state = Label(root, "State", 32, {220.0f, 110.0f}, {1.0f, 0.5f}, {-30.0f, 0.0f}, engine::TextAnchor::MiddleCenter);
    root->SetActive(false);
    ui->m_entries.push_back(entry);
  }
  ui->m_emptyText = Label(page, "Empty", 40, {900.0f, 200.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, engine::TextAnchor::MiddleCenter);
  return ui;
}

void QuestBookUI::OnEnable() {
  // No new customer comes in while the player reads the quests; closing the page gives the hall back
  // the state the sign board sets.
  if (Area_Hall* hall = FirstHall()) {
    m_hallWasOpen = hall->HALL_OPEN();
    hall->Set_Hall_Open(false);
  }
  m_shownCodes.clear();
  ResetQuestButtons();
  // filled in by the quest detail work: the page opens on its list; a quest's detail comes with Init.
  if (auto* detail = GetComponentInChildren<QuestDetailView>(true)) detail->gameObject()->SetActive(false);
}

void QuestBookUI::OnDisable() {
  // Torn down with the scene: the hall goes with it.
  if (gameObject()->destroyPending()) return;
  if (CutSceneManager::instance()->IsShowing()) return;
  CutSceneManager::Restore_HallOpen(m_hallWasOpen);
}

void QuestBookUI::Update() {
  QuestManager* quests = QuestManager::instance();
  std::vector<bool> clear;
  for (const std::string& code : quests->m_currentQuestCodes) clear.push_back(quests->IsQuestClear(code));
  if (quests->m_currentQuestCodes != m_shownCodes || clear != m_shownClear) ResetQuestButtons();
}

void QuestBookUI::ResetQuestButtons() {
  QuestManager* quests = QuestManager::instance();
  m_shownCodes = quests->m_currentQuestCodes;
  m_shownClear.clear();
  for (size_t i = 0; i < m_entries.size(); ++i) {
    Entry& entry = m_entries[i];
    const bool shown = i < m_shownCodes.size() && quests->QuestDataDic().count(m_shownCodes[i]) != 0;
    if (i < m_shownCodes.size() && !shown) engine::Log::Warning("QuestBookUI: open quest " + m_shownCodes[i] + " has no row");
    entry.root->SetActive(shown);
    if (!shown) continue;
    const questData& row = quests->QuestDataDic()[m_shownCodes[i]];
    const bool clear = quests->IsQuestClear(row.code);
    entry.title->text = row.questname;
    entry.context->text = row.context;
    entry.reward->text = Filled(Text("quest_reward"), RewardText(row));
    entry.claim->SetActive(clear);
    entry.state->gameObject()->SetActive(!clear);
    entry.state->text = Text("quest_inprogress");
    if (quests->Is_UnckeckQuestCode(row.code)) engine::Log::Info("QuestBookUI: " + row.code + " is new");
  }
  for (const std::string& code : m_shownCodes) m_shownClear.push_back(quests->IsQuestClear(code));
  m_emptyText->gameObject()->SetActive(m_shownCodes.empty());
  m_emptyText->text = Text("quest_empty");
}

void QuestBookUI::OnClick_Claim(int entry) {
  // By code, never by a fixed position: the list may have changed since it was drawn.
  const std::string code = GetQuestCode(entry);
  if (code.empty()) {
    engine::Log::Warning("QuestBookUI: no quest on entry " + std::to_string(entry));
    return;
  }
  if (QuestManager::instance()->Claim_Quest(code)) ResetQuestButtons();
}

// filled in by the quest page work: the detail lies over the list until the page gives it its half.
void QuestBookUI::Init(const std::string& code, int /*itemCode*/) {
  QuestDetailView* view = GetComponentInChildren<QuestDetailView>(true);
  if (!view) view = QuestDetailView::Layout(gameObject());
  view->gameObject()->SetActive(true);
  view->Open(code);
}

int QuestBookUI::Get_CurrentQuestCount() const { return static_cast<int>(m_shownCodes.size()); }

std::string QuestBookUI::GetQuestCode(int entry) const {
  if (entry < 0 || entry >= static_cast<int>(m_shownCodes.size())) return "";
  return m_shownCodes[static_cast<size_t>(entry)];
}

}  // namespace game
