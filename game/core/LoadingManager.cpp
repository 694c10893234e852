/*
 * Carries the game from one scene to the next, by way of the "Loading" scene when asked. The
 * static LoadScene leaves the target's name in strNextScene, and the component's Start in the new
 * scene fills the screen and starts the coroutine that reads that name. The coroutine then moves
 * the bar each frame and releases the finished scene.
 */
#include "game/core/LoadingManager.h"

#include <algorithm>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/JsonManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SplashLogo.h"

namespace game {

void LoadingManager::LoadScene(const std::string& name, bool isLoading) {
  if (!isLoading) {
    engine::SceneManager::LoadScene(name);
    return;
  }
  strNextScene = name;
  engine::SceneManager::LoadScene("Loading");
  fLoadingPrograss = 0.0f;
  engine::Time::setTimeScale(1.0f);
}

void LoadingManager::Read_Tips() {
  // Rows are read only while the map is empty, so tips once read stay in the language of that
  // reading.
  if (m_preOutputData.empty()) {
    const std::string table =
        "JsonPreOutput_" + LanguageManager::Name(LanguageManager::instance()->m_currentLanguage) + ".json";
    JsonNode rows = JsonManager::instance()->Get_JsonData(table, true);
    if (rows.IsNull()) engine::Log::Error("LoadingManager: " + table + " cannot be read");
    for (const JsonNode& row : rows.Children()) {
      if (row["Category"].Value() != "Tip") continue;
      preOutputData data{row["Category"].Value(), row["Code"].Value(), row["KorContext"].Value()};
      // The first row of a code wins, and a repeated code is not listed again. Each code in
      // tipOrder_ therefore has its entry, which the at() below relies on.
      if (m_preOutputData.emplace(data.code, data).second) tipOrder_.push_back(data.code);
    }
  }
  // In table order, so the draw over the list means the same on every device.
  for (const std::string& code : tipOrder_) {
    // Two codes with the same text give one list entry, so no tip is drawn more often for being
    // repeated, and a second call adds nothing.
    const std::string& tip = m_preOutputData.at(code).korcontext;
    if (std::find(m_listTip.begin(), m_listTip.end(), tip) == m_listTip.end()) m_listTip.push_back(tip);
  }
}

void LoadingManager::Show_RandomTeaAndTip(const engine::SpriteAtlas* atlas, engine::Image* image,
                                          const std::vector<std::string>& tips, engine::Text* tipText) {
  if (atlas && image && atlas->spriteCount() > 0) {
    // The count is passed as the upper bound, so the index is valid only because Range leaves that
    // bound out.
    image->sprite = atlas->GetSprites()[static_cast<size_t>(engine::Random::Range(0, atlas->spriteCount()))];
    image->SetNativeSize();
  }
  if (!tipText) return;
  if (tips.empty()) {
    tipText->gameObject()->SetActive(false);
  } else {
    tipText->text = tips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))];
  }
}

// From v = 0.2 toward p = 0.9, a timer of 0.5 gives 0.55. A timer of 1 or more lands exactly on p.
float LoadingManager::Bar_Step(float v, float p, float timer) { return v + (p - v) * std::clamp(timer, 0.0f, 1.0f); }

// The cast cuts the fraction off: 0.999 reads "99%", and "100%" needs a full 1.0.
std::string LoadingManager::Percent_Text(float value) { return std::to_string(static_cast<int>(value * 100.0f)) + "%"; }

void LoadingManager::Start() {
  fLoadingPrograss = 0.0f;
  // The list must be filled before the draw, or the tip text would be hidden.
  Read_Tips();
  Show_RandomTeaAndTip(m_atlasTea, m_imageTea, m_listTip, m_textTip);
  SplashLogo::Show_Logo(m_logos, m_logoRender);
  StartCoroutine(Load(), "Load");
}

engine::Routine LoadingManager::Load() {
  co_await engine::WaitFrames(1);
  auto op = engine::SceneManager::LoadSceneAsync(strNextScene);
  // Held back so the new scene cannot take over before the loop below has seen it nearly loaded.
  op->allowSceneActivation = false;
  fLoadingPrograss = op->progress();
  float timer = 0.0f;
  while (!op->isDone()) {
    // Time adds up over the whole load and is not a per-frame step, so the bar follows more
    // closely as it goes on and matches the progress after one second.
    timer += engine::Time::deltaTime();
    fLoadingPrograss = op->progress();
    if (sliderProgress) {
      sliderProgress->setValue(Bar_Step(sliderProgress->value(), fLoadingPrograss, timer));
      if (m_textLoadPercent) m_textLoadPercent->text = Percent_Text(sliderProgress->value());
    }
    // The engine holds a load at 0.9 until it may activate.
    if (fLoadingPrograss >= 0.9f) op->allowSceneActivation = true;
    // Gives the frame back to the engine; without it the loop would spin inside one frame.
    co_await engine::WaitFrames(1);
  }
}

}  // namespace game
