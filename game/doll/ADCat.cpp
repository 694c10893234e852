/*
 * Builds the ad cat out of tinted circles and runs its offer from showing to payout. Each
 * activation goes through OnEnable, which rolls offer and mood; a tap that passes CanTap and the
 * ad cool-down locks room movement and requests an ad. The ad then answers with Reward, which pays
 * and hides the cat after a delay, or Failed, which hides it at once; both unlock movement again.
 * m_isHeart and m_amount carry the offer from the roll to the payout, so they must not change
 * while an ad is open.
 */
#include "game/doll/ADCat.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Recorder.h"
#include "engine/resources/Sprite.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollLayout.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/store/StoreManager.h"
#include "game/widgets/GetToastEffect.h"

namespace game {

using engine::GameObject;

namespace {

// Analytics has no service yet; its events go to the log.
void Analytics(const std::string& event) { engine::Log::Info("ADCat: analytics " + event); }

// A fresh white circle for each call; white lets the renderer's colour decide the tint.
engine::SpritePtr Round(const char* name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->label = " ";
  sprite->color = engine::Color::white();
  sprite->shape = engine::Sprite::Shape::Circle;
  return sprite;
}

// Adds one circle under parent. Unequal x and y scales stretch it into an ellipse, and a higher
// order draws over a lower one: eyes 8, head 7, body and ears 6.
engine::SpriteRenderer* Part(GameObject* parent, const char* name, engine::Vector3 at, engine::Vector3 scale,
                             engine::Color colour, int order) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  go->transform()->setLocalScale(scale);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = Round(name);
  renderer->color = colour;
  renderer->sortingOrder = order;
  return renderer;
}

// The coat of each look: the plain cats are cream and grey, the Halloween ones pumpkin and night.
engine::Color Coat(const std::string& look) {
  if (look == "adcat_dollar") return {0.96f, 0.86f, 0.66f, 1.0f};
  if (look == "adcat_heart") return {0.80f, 0.78f, 0.80f, 1.0f};
  if (look == "adcat_halloween_dollar") return {0.95f, 0.58f, 0.22f, 1.0f};
  // Also the fallback: adcat_halloween_heart and any unknown look end here.
  return {0.30f, 0.26f, 0.34f, 1.0f};
}

}  // namespace

ADCat* ADCat::Create(GameObject* room) {
  GameObject* go = GameObject::Create("ADCat", room);
  // Hidden before the component is added, so that no offer is rolled until something shows the
  // cat.
  go->SetActive(false);
  auto* cat = go->AddComponent<ADCat>();
  // A provisional coat; Set_Offer repaints it on each showing.
  const engine::Color coat = Coat(cat->m_basicNya[0]);
  cat->m_body = Part(go, "Body", {0.0f, 0.0f, 0.0f}, {1.3f, 1.0f, 1.0f}, coat, 6);
  Part(go, "Head", {0.0f, 0.75f, 0.0f}, {0.9f, 0.8f, 1.0f}, coat, 7);
  Part(go, "EarL", {-0.3f, 1.12f, 0.0f}, {0.28f, 0.34f, 1.0f}, coat, 6);
  Part(go, "EarR", {0.3f, 1.12f, 0.0f}, {0.28f, 0.34f, 1.0f}, coat, 6);
  Part(go, "EyeL", {-0.18f, 0.8f, 0.0f}, {0.09f, 0.12f, 1.0f}, {0.2f, 0.15f, 0.12f, 1.0f}, 8);
  Part(go, "EyeR", {0.18f, 0.8f, 0.0f}, {0.09f, 0.12f, 1.0f}, {0.2f, 0.15f, 0.12f, 1.0f}, 8);
  GameObject* label = GameObject::Create("DollarText", go);
  label->transform()->setLocalPosition({0.0f, 1.5f, 0.0f});
  auto* text = label->AddComponent<engine::TextMesh>();
  text->anchor = engine::TextAnchor::MiddleCenter;
  text->alignment = engine::TextAlignment::Center;
  text->fontSize = 30;
  text->characterSize = 0.12f;
  text->color = {0.33f, 0.22f, 0.15f, 1.0f};
  text->sortingOrder = 9;
  cat->m_dollarText = text;
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->size = {1.6f, 1.9f};
  box->offset = {0.0f, 0.4f};
  cat->m_collider = box;
  cat->m_sound = go->AddComponent<engine::AudioSource>();
  return cat;
}

// After a clone, the references still point at the source cat's parts; each is swapped for its
// counterpart through the map.
void ADCat::RemapReferences(const engine::CloneMap& map) {
  m_dollarText = map.Map(m_dollarText.get());
  m_moneyEffect = map.Map(m_moneyEffect.get());
  m_body = map.Map(m_body.get());
  m_collider = map.Map(m_collider.get());
  m_sound = map.Map(m_sound.get());
}

void ADCat::OnEnable() {
  if (m_collider) m_collider->setEnabled(true);
  Set_Cat();
  // Rolls 0 to 9, so 0 to 4 mean awake and 5 to 9 asleep, half each.
  Set_Mood(engine::Random::Range(0, 10));
  // Reward leaves the tap box off, so each showing has to set it anew; during the tutorial it ends
  // up off.
  if (m_collider) m_collider->setEnabled(!UIManager::instance()->IsTutorialActive());
}

void ADCat::Set_Cat() {
  const int roll = engine::Random::Range(0, 100);
  // The upper bound is exclusive, hence the + 1 that lets kDollarMax come up. The amount is rolled
  // even for a Heart, where it goes unused.
  Set_Offer(roll, engine::Random::Range(kDollarMin, kDollarMax + 1));
}

void ADCat::Set_Offer(int roll, int amount) {
  // With the chance at 40, a roll of 39 gives a Heart and 40 gives Dollar.
  m_isHeart = roll < m_heartPercent;
  m_amount = amount;
  const std::string& look = Get_Nya(Mode());
  if (m_body) {
    const engine::Color coat = Coat(look);
    for (engine::SpriteRenderer* part : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      // Parts whose names start with "Eye" keep their dark colour; body, head and ears take the
      // coat. Renaming a part can therefore change how it is painted.
      if (part->gameObject()->name().rfind("Eye", 0) != 0) part->color = coat;
    }
  }
  if (m_dollarText) {
    m_dollarText->gameObject()->SetActive(!m_isHeart);
    // The amount is in hundredths: 2550 is shown from the value 25.5.
    m_dollarText->text = TextFormat::N2(m_amount / 100.0);
  }
}

void ADCat::Set_Mood(int mood) {
  m_StateNum = mood;
  if (m_StateNum > 4) Play("zzz", true);
  else Play("mya", false);
}

const std::string& ADCat::Get_Nya(ADCat_Mode mode) const {
  MileageShopManager* mileage = MileageShopManager::instance();
  const bool halloween = mileage && mileage->m_isEvent && mileage->m_type == MileageShopManager::MileageShop_Type::HALLOWEEN;
  // The mode's number is the array index, so both look arrays must keep the enum's order: Dollar
  // first, Heart second.
  return (halloween ? m_halloweenMya : m_basicNya)[static_cast<size_t>(mode)];
}

// Each check turns the tap down on its own. The main screen and the workshop may be absent and
// then do not block, while the popup and store managers are used without a null test.
bool ADCat::CanTap() {
  if (!PopupManager::instance()->IsTurnOff_All()) return false;
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) {
    if (main->m_noteUI && main->m_noteUI->activeInHierarchy()) return false;
  }
  if (!StoreManager::instance()->IsTurnOff_All()) return false;
  if (UI_Doll* workshop = UIManager::instance()->UI_DOLL()) {
    if (!workshop->IsTurnOff_UI()) return false;
  }
  return true;
}

void ADCat::OnMouseDown() {
  if (!CanTap()) return;
  Analytics("iaa_adcat_click");
  Voice(Tap_Sound());
  MoPubManager* ads = MoPubManager::Instance();
  if (ads->m_fCoolTimeOther <= 0.0f) {
    // Locked before the ad is requested, because the answer may only come later; Reward and Failed
    // each release it.
    Set_Moveale(false);
    // The callbacks hold a checked reference instead of the bare pointer, so an answer that
    // arrives after the cat is destroyed does nothing.
    engine::Ref<ADCat> self(this);
    ads->Show_Reward_Ad([self]() { if (self) self->Reward(); }, [self]() { if (self) self->Failed(); }, "", "");
    return;
  }
  // The cast drops the fraction: 12.9 seconds left is announced as 12.
  const std::string left = std::to_string(static_cast<int>(ads->m_fCoolTimeOther));
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext("toast_0171"), {left}), 0.0f, 0.0f, 3.0f);
}

void ADCat::Reward() {
  // Stops an older hide timer, and has to come before the new one is started below or it would
  // stop that too.
  StopAllCoroutines();
  // Blocks further taps during the seconds the rewarded cat stays visible.
  if (m_collider) m_collider->setEnabled(false);
  ItemManager* items = ItemManager::instance();
  if (m_isHeart) {
    items->Heart(items->Heart() + 1);
    Instantiate_Toast("Heart", 1);
  } else {
    // m_amount is added undivided, so the balance counts in hundredths as well.
    items->Dollar(items->Dollar() + m_amount);
    Instantiate_Toast("Dollar", m_amount);
  }
  PopupManager::instance()->Initiate_ToastPopup("adcat_toast_reward", 0.0f, 0.0f, 3.0f);
  SoundManager::instance()->Play_Audio("sfx_cat1");
  Play("mya", false);
  StartCoroutine(Timer_AfterAD(), "Timer_AfterAD");
  Set_Moveale(true);
  QuestManager::instance()->EventQuestController().SetCondition_CurrentEventQuest("ShowAD", 1);
  Analytics("iaa_adcat_reward");
}

void ADCat::Failed() {
  StopAllCoroutines();
  PopupManager::instance()->Initiate_ToastPopup("toast_0006", 0.0f, 0.0f, 3.0f);
  SoundManager::instance()->Play_Audio("sfx_cat1");
  gameObject()->SetActive(false);
  Set_Moveale(true);
  Analytics("iaa_adcat_adfail");
}

engine::Routine ADCat::Timer_AfterAD() {
  co_await engine::WaitSeconds(kAfterADSeconds);
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void ADCat::Instantiate_Toast(const std::string& type, int amount) {
  engine::Camera* camera = engine::Camera::main();
  UI_Doll* workshop = UIManager::instance()->UI_DOLL();
  // Skips only the visual effect; Reward has already paid by the time it calls this.
  if (!camera || !workshop) return;
  engine::Transform* root = workshop->transform()->Find(UI_DollLayout::kRootName);
  GameObject* parent = root ? root->gameObject() : workshop->gameObject();
  // The effect starts one unit above the cat's origin, turned from world into screen coordinates
  // for the workshop's UI.
  const engine::Vector3 at = transform()->position() + engine::Vector3{0.0f, 1.0f, 0.0f};
  GetToastEffect::Instantiate_At(m_moneyEffect.get(), parent, camera->WorldToScreenPoint(at))->Init_Toast(type, amount);
}

void ADCat::Set_Moveale(bool moveable) { AreaManager::instance()->MOVEABLE(moveable); }

// Keeps the name in m_mya and passes it to the Recorder, with " loop" appended for a looping one.
void ADCat::Play(const std::string& animation, bool loop) {
  m_mya = animation;
  engine::Recorder::Record("ADCat", "Play", animation + (loop ? " loop" : ""));
}

void ADCat::Voice(const char* clip) {
  if (m_sound) m_sound->PlayOneShot(SoundManager::instance()->Get_AudioClip(clip));
  engine::Log::Info(std::string("ADCat: ") + clip);
}

}  // namespace game
