/*
 * Plays a cut-scene code as a run of pages looked up in the webtoon and Hana tables.
 * Initiate_CutScene resets the state, closes the hall and calls Next, which also serves the
 * continue button; Next shows the page for m_strCode and m_iIndex and ends the scene at the first
 * key without a row. End_CutScene hides the layer, pays a reward if the scene has one and gives
 * the hall back. Layout must have run for anything to be drawn, and Load_Data for pages to get
 * their text positions.
 */
#include "game/story/CutSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableReader.h"
#include "game/doll/SignBoard.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestBookUI.h"
#include "game/story/CutScene.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

using engine::UiBuilder;

Area_Hall* FirstHall() {
  return dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
}

// An empty cell gives 0, and so does text that std::stof throws on, such as a word or a number too
// large, so one bad cell does not stop the load.
float Number(const JsonNode& row, const char* column) {
  const std::string text = TableReader::Text(row, column);
  try {
    return text.empty() ? 0.0f : std::stof(text);
  } catch (...) {
    return 0.0f;
  }
}

engine::Button* Labelled(engine::GameObject* parent, const std::string& name, const std::string& code, engine::Vector2 size) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, PopupManager::instance()->GetOutputContext(code), size);
  if (engine::Transform* label = button->transform()->Find("Text")) {
    if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->fontSize = 36;
  }
  return button;
}

}  // namespace

CutSceneManager* CutSceneManager::Layout(engine::GameObject* canvas) {
  engine::RectTransform* rt = UiBuilder::CreateRect(canvas, "CutScene", {1080.0f, 1920.0f});
  UiBuilder::Fill(rt);
  engine::GameObject* layer = rt->gameObject();
  auto* layerCanvas = layer->AddComponent<engine::Canvas>();
  layerCanvas->overrideSorting = true;
  layerCanvas->sortingOrder = 35;
  // The dark backdrop takes every tap that is not the continue or skip button.
  engine::Image* dim = UiBuilder::CreateImage(layer, "Dim", engine::Color{0.08f, 0.06f, 0.05f, 0.92f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  // Hana's pages stand in a pink frame with a flower at each corner.
  engine::Image* frame = UiBuilder::CreateImage(layer, "HanaFrame", engine::Resources::GetSprite("UI", "frame_hana"), {1000.0f, 1320.0f});
  frame->type = engine::Image::Type::Sliced;
  frame->raycastTarget = false;
  // The manager later shows and hides the whole layer through the parent of m_cut, so the panel
  // must stay a direct child of the layer.
  engine::RectTransform* panel = UiBuilder::CreateRect(layer, "Panel", {960.0f, 1280.0f});
  auto* cut = panel->gameObject()->AddComponent<CutScene>();
  engine::Button* next = Labelled(layer, "BtnNext", "cutscene_next", {300.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(next), {0.5f, 0.0f}, {0.0f, 110.0f});
  engine::Button* skip = Labelled(layer, "BtnSkip", "cutscene_skip", {220.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(skip), {1.0f, 1.0f}, {-140.0f, -110.0f});

  CutSceneManager* manager = instance();
  manager->m_cut = cut;
  manager->m_btnBack = next->gameObject();
  manager->m_skip = skip->gameObject();
  manager->m_frame = frame->gameObject();
  next->onClick.AddListener([manager] { manager->Next(); });
  skip->onClick.AddListener([manager] { manager->End_CutScene(); });
  layer->SetActive(false);
  return manager;
}

void CutSceneManager::Awake() { Load_Data(); }

void CutSceneManager::Load_Data() {
  // Rows are appended while loading, so a second load without this would double them.
  m_stroyTextPosition.clear();
  Load_Data_fromData("JsonWebtoonTextPos");
  const bool jp = LanguageManager::instance()->CURRENT_LANGUAGE() == LanguageManager::Language::jp;
  Load_Data_fromData(jp ? "JsonHanaTextPos_jp" : "JsonHanaTextPos");
  // Set even when a file could not be read: those pages have no entry in the map and Next passes a
  // null layout.
  m_loaded = true;
}

void CutSceneManager::Load_Data_fromData(const std::string& fileName) {
  JsonNode root = JsonManager::instance()->Get_JsonData(fileName + ".json", true);
  if (root.IsNull()) {
    engine::Log::Warning("CutScene: " + fileName + " cannot be read; its pages keep the plain layout");
    return;
  }
  for (const std::string& key : root.Keys()) {
    const JsonNode& row = root[key];
    TextPosition pos;
    pos.m_code = TableReader::Text(row, "Code");
    pos.m_textCode = TableReader::Text(row, "TextCode");
    pos.m_pos = {Number(row, "PosX"), Number(row, "PosY"), 0.0f};
    pos.m_fontSize = Number(row, "FontSize");
    pos.m_alpha = Number(row, "A");
    pos.m_alignmentW = TableReader::Text(row, "AlignmentW");
    pos.m_alignmentH = TableReader::Text(row, "AlignmentH");
    pos.m_materialPerset = TableReader::Text(row, "Material Preset");
    // Rows with the same story code gather in one list in key order; that code is the page key
    // Next looks up.
    m_stroyTextPosition[TableReader::Text(row, "Storycode")].push_back(pos);
  }
}

std::string CutSceneManager::PageKey(const std::string& code, int page) {
  // Pads one digit to two: page 3 of "Opening" is "Opening_03", page 12 is "Opening_12".
  return code + (page >= 1 && page <= 9 ? "_0" : "_") + std::to_string(page);
}

// The webtoon table is asked first and wins when both have the key. isHana is true also when
// neither has it, so it means something only together with a row.
const webtoonData* CutSceneManager::Row(const std::string& key, bool* isHana) const {
  DataBaseManager* data = DataBaseManager::instance();
  if (const webtoonData* row = data->DIC_WEBTOON().Find(key)) {
    *isHana = false;
    return row;
  }
  *isHana = true;
  return data->DIC_HANA().Find(key);
}

void CutSceneManager::Initiate_CutScene(const std::string& code) {
  engine::Recorder::Record("CutSceneManager", "Initiate_CutScene", code);
  // Clears what the last scene left, so its reward cannot be paid again under the new code.
  m_isFirst = false;
  m_itemContext.clear();
  if (Area_Hall* hall = FirstHall()) hall->Set_Hall_Open(false);
  if (m_cut) m_cut->transform()->parent()->gameObject()->SetActive(true);
  if (m_btnBack) m_btnBack->SetActive(true);
  if (m_skip) m_skip->SetActive(true);
  m_iIndex = 0;
  m_strCode = code;
  if (m_frame) m_frame->SetActive(false);
  DataBaseManager* data = DataBaseManager::instance();
  // A title row in the Hana table makes the scene open on its title and shows the frame. The
  // reward is read from the need column of page 1, as "name" or "name,count".
  if (data->DIC_HANA().ContainsKey(code + "_title")) {
    m_isFirst = true;
    if (m_frame) m_frame->SetActive(true);
    if (const webtoonData* first = data->DIC_HANA().Find(PageKey(code, 1)); first && !first->need.empty()) m_itemContext = first->need;
  }
  engine::Log::Info("CutScene: " + code + " starts");
  Next();
}

void CutSceneManager::Next() {
  if (m_strCode.empty()) return;
  std::string key;
  // The title leaves m_iIndex at 0, so the following call steps to page 1. Without a title the
  // first call already does.
  if (m_isFirst) {
    key = m_strCode + "_title";
  } else {
    ++m_iIndex;
    key = PageKey(m_strCode, m_iIndex);
  }
  bool isHana = false;
  const webtoonData* row = Row(key, &isHana);
  // No page count is kept: after page 5, a missing "_06" row is what ends the scene. A code with
  // no rows ends at once.
  if (!row) {
    End_CutScene();
    return;
  }
  auto layout = m_stroyTextPosition.find(key);
  const std::vector<TextPosition>* textPos = layout == m_stroyTextPosition.end() ? nullptr : &layout->second;
  const std::string number = isHana && m_iIndex < 1 ? "title" : std::to_string(m_iIndex);
  if (m_cut) m_cut->Init(number, {row->script1kor, row->script2kor, row->script3kor, row->script4kor}, row->image, textPos, isHana);
  m_isFirst = false;
  engine::Log::Info("CutScene: page " + key);
}

void CutSceneManager::End_CutScene() {
  if (m_btnBack) m_btnBack->SetActive(false);
  if (m_cut) m_cut->transform()->parent()->gameObject()->SetActive(false);
  if (m_frame) m_frame->SetActive(false);
  if (m_skip) m_skip->SetActive(false);
  m_iIndex = 0;
  // Needs m_strCode for the paid flag, so it runs before the code is cleared.
  PayHanaReward();
  if (m_strCode == "Opening") SoundManager::instance()->Play_Audio("sfx_clang", false);
  engine::Log::Info("CutScene: " + m_strCode + " ends");
  // A copy for the test at the end; the member is cleared first, which makes a further Next return
  // at once.
  const std::string code = m_strCode;
  m_strCode.clear();
  Restore_HallOpen(true);
  if (code == "FirstEncounter" && UIManager::instance()->IsTutorialActive()) UIManager::instance()->UI_TUTO()->Instantiate_Popup();
}

void CutSceneManager::PayHanaReward() {
  SaveManager* save = SaveManager::instance();
  if (m_itemContext.empty() || !save->Get_GeneralInfo(m_strCode).empty()) return;
  const size_t comma = m_itemContext.find(',');
  const std::string name = m_itemContext.substr(0, comma);
  // "gem,5" gives gem and 5; "gem" alone, or a count that cannot be read, gives 1.
  const int count = comma == std::string::npos ? 1 : TableReader::WholeNumber(m_itemContext.substr(comma + 1)).value_or(1);
  PopupManager* popups = PopupManager::instance();
  ItemManager* items = ItemManager::instance();
  if (ItemManager::ItemInfo* info = items->Get_ItemInfo(name)) {
    popups->Initiate_GettingPopup(popups->GetOutputContext("system_0275"), "system_0276", info->m_iItemCode, PopupNotice::POPUP_TYPE::NORMAL);
    popups->Set_GettingCounts({count});
    items->Add_Item(info->m_iItemCode, count);
    UIManager::instance()->Refresh();
  } else {
    // A name that is no known item brings a toast instead; {0} is three characters long and is
    // replaced once.
    std::string text = popups->GetOutputContext("toast_0253");
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, popups->GetOutputContext("Adventure_hana_1"));
    popups->Initiate_ToastPopup(text, 0.0f, 0.0f, 3.0f);
  }
  // Paid once per code: a replay pays nothing.
  save->Save_GeneralFlag(m_strCode, true);
  engine::Log::Info("CutScene: reward " + m_itemContext + " of " + m_strCode + " paid");
}

// Gives the hall back after a scene unless something else holds it closed. The order of tests
// decides: the tutorial first, then an open quest page, then a scene still showing; after that the
// sign board settles the hall, and fallback counts just when there is no board.
void CutSceneManager::Restore_HallOpen(bool fallback) {
  Area_Hall* hall = FirstHall();
  if (!hall) return;
  // Tutorial mode closed the hall; a cut-scene inside a tutorial leaves it closed.
  if (TutorialManager::instance()->m_isTuto) {
    hall->Set_Hall_Open(false);
    return;
  }
  // The quest page keeps the hall closed while it shows; it gives the hall back when it closes.
  if (UI_Main* main = UIManager::instance()->UI_MAIN(); main && main->m_noteUI && main->m_noteUI->activeInHierarchy()) {
    if (QuestBookUI* page = main->m_noteUI->GetComponentInChildren<QuestBookUI>(false)) {
      (void)page;
      hall->Set_Hall_Open(false);
      return;
    }
  }
  if (CutSceneManager::instance()->IsShowing()) return;
  Area* workshop = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create);
  SignBoard* board = workshop ? workshop->gameObject()->GetComponentInChildren<SignBoard>(true) : nullptr;
  if (board) {
    board->Set_Re();
  } else {
    hall->Set_Hall_Open(fallback);
  }
}

}  // namespace game
