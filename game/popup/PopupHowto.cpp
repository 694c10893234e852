/*
 * Builds the how-to page and fills it from the how-to text table. Layout makes the hidden page
 * with its picture, an empty text root and three inactive template texts. GetHowtoDataFromJson
 * groups the table's rows by page in m_howtoDataDict, from Awake or, if that is still empty, from
 * Init_Howto. Init_Howto then removes the last page's texts, sets the picture and clones one
 * template for each row, keeping the clones in m_textObjs so that the next call can remove them.
 */
#include "game/popup/PopupHowto.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/ResourceManager.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/CloseButton.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

// The ground of a page whose picture is missing: dark enough for the white texts.
const engine::Color kNoPicture{0.27f, 0.33f, 0.3f, 1.0f};

// Whole numbers as the table writes them; anything unreadable is 0.
int ToInt(const std::string& text) {
  // The whole text must be a number: "36" gives 36, while "36px" and "12.5" stop early and give 0.
  // Empty text and numbers too large for an int make stoi throw and also give 0.
  try {
    size_t used = 0;
    int v = std::stoi(text, &used);
    return used == text.size() ? v : 0;
  } catch (...) {
    return 0;
  }
}

// Same rule as ToInt: "0.5" gives 0.5, "0.5x" gives 0.
float ToFloat(const std::string& text) {
  try {
    size_t used = 0;
    float v = std::stof(text, &used);
    return used == text.size() ? v : 0.0f;
  } catch (...) {
    return 0.0f;
  }
}

// For w, 1 is left and 3 is right; for h, 1 is upper and 3 is lower; any other value is the
// middle. So (3, 1) gives UpperRight, and two unreadable cells, read as 0, give MiddleCenter.
engine::TextAnchor Alignment(int w, int h) {
  using A = engine::TextAnchor;
  const int col = w == 1 ? 0 : (w == 3 ? 2 : 1);
  if (h == 1) return col == 0 ? A::UpperLeft : (col == 2 ? A::UpperRight : A::UpperCenter);
  if (h == 3) return col == 0 ? A::LowerLeft : (col == 2 ? A::LowerRight : A::LowerCenter);
  return col == 0 ? A::MiddleLeft : (col == 2 ? A::MiddleRight : A::MiddleCenter);
}

// The template stays inactive and is only cloned, so each clone has to be switched on.
engine::Text* Template(GameObject* parent, const char* name, const char* material, engine::Color color) {
  engine::Text* t = UiBuilder::CreateText(parent, name, "", 36, engine::TextAnchor::MiddleCenter, {900.0f, 140.0f});
  t->materialName = material;
  t->color = color;
  t->gameObject()->SetActive(false);
  return t;
}

}  // namespace

PopupHowto* PopupHowto::Layout(GameObject* parent) {
  engine::Image* page = UiBuilder::CreateImage(parent, "HowTo", engine::Color{0.2f, 0.24f, 0.22f, 0.95f}, {1080.0f, 1920.0f});
  GameObject* go = page->gameObject();
  // A tap anywhere on the page closes it, as a tap on the popups' dim backdrop does.
  auto* closeByTap = go->AddComponent<engine::Button>();
  closeByTap->targetGraphic = page;
  closeByTap->onClick.AddListener([] { PopupManager::instance()->OnClick_RightBox(); });
  engine::Image* picture = UiBuilder::CreateImage(go, "Image", kNoPicture, {1000.0f, 1500.0f});
  // The picture covers much of the page, so it must let taps through to the page's own button.
  picture->raycastTarget = false;
  // Same size as the picture, so the rows' positions are laid out over the same area.
  GameObject* root = UiBuilder::CreateRect(go, "TextRoot", {1000.0f, 1500.0f})->gameObject();
  engine::Button* close = CloseButton::Create(go, "Close", {100.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-70.0f, -70.0f});
  close->onClick.AddListener([] { PopupManager::instance()->OnClick_CloseHowTo(); });
  auto* p = go->AddComponent<PopupHowto>();
  p->m_image = picture;
  p->m_textRoot = root;
  p->m_text_normal = Template(go, "Text_Normal", "", engine::Color{0.196f, 0.25f, 0.231f, 1.0f});
  p->m_text_white = Template(go, "Text_White", "DizozevaWhite", engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  // The titles stand on the cream ribbon: a deep brick red reads there, where white or a light red fades.
  p->m_text_red = Template(go, "Text_Red", "DizozevaRed", engine::Color{0.62f, 0.2f, 0.15f, 1.0f});
  go->SetActive(false);
  return p;
}

void PopupHowto::Awake() { GetHowtoDataFromJson(LanguageManager::instance()->CURRENT_LANGUAGE()); }

void PopupHowto::GetHowtoDataFromJson(LanguageManager::Language language) {
  // The first successful read is kept; later calls return here.
  if (!m_howtoDataDict.empty()) return;
  JsonNode table = JsonManager::instance()->Get_JsonData("JsonHowtoTextPos_" + LanguageManager::Name(language), true);
  if (!table.IsObject()) {
    engine::Log::Warning("PopupHowto: no how-to table for " + LanguageManager::Name(language) + ", reading kor");
    table = JsonManager::instance()->Get_JsonData("JsonHowtoTextPos_kor", true);
  }
  // With neither table the dictionary stays empty, and the next Init_Howto tries the read again.
  if (!table.IsObject()) return;
  for (const std::string& key : table.Keys()) {
    HowToData row = HowToData::FromRow(table[key]);
    m_howtoDataDict[row.image].TryAdd(row.code, row);
  }
}

void PopupHowto::Init_Howto(const std::string& requested) {
  // Page codes are matched by exact case, so this one differing spelling is mapped to the key that
  // is looked up.
  const std::string code = requested == "Howto_Dollmake" ? "Howto_DollMake" : requested;
  if (m_howtoDataDict.empty()) GetHowtoDataFromJson(LanguageManager::instance()->CURRENT_LANGUAGE());
  auto group = m_howtoDataDict.find(code);
  if (group == m_howtoDataDict.end()) {
    engine::Log::Warning("PopupHowto: no page " + code);
    // Leaves before Clear_Howto, so an unknown code keeps the page that was there.
    return;
  }
  // Must come before the new texts are added, or they would pile up over the old ones and be
  // destroyed with them.
  Clear_Howto();
  Set_Image(code);
  for (auto& entry : group->second) Set_Howto(entry.second);
}

void PopupHowto::Clear_Howto() {
  for (auto& obj : m_textObjs)
    if (obj) GameObject::Destroy(obj.get());
  m_textObjs.clear();
}

void PopupHowto::Set_Image(const std::string& code) {
  if (!m_image) return;
  // The sprite's name is the page code with a suffix: "Howto_DollMake" asks for
  // "Howto_DollMake_none".
  engine::SpritePtr picture = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::HowTo, code + "_none");
  // Without its picture the page keeps a dark ground, so its white texts still read.
  const bool missing = !picture || picture == engine::Resources::DefaultSprite();
  m_image->sprite = missing ? nullptr : picture;
  m_image->color = missing ? kNoPicture : engine::Color::white();
}

void PopupHowto::Set_Howto(const HowToData& data) {
  // Any preset other than the two named ones, an empty one included, takes the normal template.
  engine::Text* templ = data.materialpreset == "DizozevaWhite" ? m_text_white.get()
                        : data.materialpreset == "DizozevaRed" ? m_text_red.get()
                                                                : m_text_normal.get();
  GameObject* copy = GameObject::Instantiate(templ->gameObject(), m_textRoot->transform());
  copy->SetActive(true);
  copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  auto* text = copy->GetComponent<engine::Text>();
  text->fontSize = ToInt(data.fontsize);
  // Positions are read as whole numbers: "-120" gives -120, but "12.5" gives 0.
  copy->transform()->setLocalPosition({static_cast<float>(ToInt(data.posx)), static_cast<float>(ToInt(data.posy)), 0.0f});
  text->text = PopupCalls::Text(data.textcode);
  // Each preset keeps its own colour (white on the dark ground, red on the ribbon); the row sets only how opaque.
  text->color = templ->color;
  // Replaces only the alpha copied from the template; an unreadable cell gives 0, a fully
  // transparent text.
  text->color.a = ToFloat(data.a);
  text->alignment = Alignment(ToInt(data.alignmentw), ToInt(data.alignmenth));
  m_textObjs.emplace_back(copy);
}

}  // namespace game
