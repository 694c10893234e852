/*
 * Scrolls the scene and spawns hurdles on two separate paths. Game_MiniGame calls Move_Map on each
 * frame of a run, while this component's own Update counts time only between Start_CreateMap and
 * Stop_CreateMap. When the interval is over, Create_Obstacle draws a kind from the current row
 * through Choose, and Place sets a pooled copy at a marker. Init supplies m_game, without which
 * nothing scrolls or spawns.
 */
#include "game/events/Game_MiniGameMap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/events/Game_MiniGame.h"
#include "game/events/Game_MiniGame_Obstacle.h"
#include "game/events/MiniGameDatabase.h"
#include "game/events/ObjectPooling.h"

namespace game {

// Stacks the rates into bands and returns the band that holds r: no hurdle first, then the ground
// kinds, then the flying ones. With 20 for none, ground rates 30 and 10 and a fly rate of 40, r up
// to 20 gives nothing, 21 to 50 ground 1, 51 to 60 ground 2, and 61 and above fly 1.
Game_MiniGameMap::Draw Game_MiniGameMap::Choose(int noHuddleRate, const int* groundRates, int groundCount, const int* flyRates,
                                                int flyCount, int r) {
  if (noHuddleRate >= r) return {};
  int sum = noHuddleRate;
  for (int n = 1; n <= groundCount; ++n) {
    sum += groundRates[n - 1];
    if (sum >= r) return {true, false, n};
  }
  for (int n = 1; n <= flyCount; ++n) {
    sum += flyRates[n - 1];
    if (sum >= r) return {true, true, n};
  }
  // Rates that add up to less than r spawn nothing.
  return {};
}

float Game_MiniGameMap::Shrunk(float term, float amount) {
  // The cut is a share of the present interval, so each is smaller than the last: 1.5 s with 0.05
  // gives 1.425 s, then about 1.354 s.
  const float next = term - term * amount;
  return next < kMinTerm ? kMinTerm : next;
}

void Game_MiniGameMap::Init(Game_MiniGame* parent) {
  // A second call changes nothing, so the pool is set up once and a shortened interval survives.
  if (m_isInit) return;
  m_game = parent;
  if (m_objectPool && m_obstacle) m_objectPool->Init_Pool(m_obstacle.get(), m_parent.get(), 5, true);
  m_createTerm_script = m_createTerm;
  m_currentCreateTime = 0.0f;
  m_isStart = false;
  m_isInit = true;
}

void Game_MiniGameMap::Set_Ground(const std::string& code) {
  // Stored before the database check, because the spawner builds its picture names from it.
  m_setCode = code;
  MiniGameDatabase* db = m_game ? m_game->Database() : nullptr;
  if (!db) return;
  // The stage's drawn picture, scrolled by the image's part of it.
  auto paint = [db](engine::RawImage* picture, const std::string& name) {
    if (!picture) return;
    picture->texture = db->Get_Texture(name);
    picture->sprite = db->Get_Sprite(name, true);
    picture->color = engine::Color::white();
  };
  paint(m_back.get(), code + "_background");
  paint(m_ground.get(), code + "_ground");
  if (m_back) Scroll_Marks(m_back.get());
  if (m_ground) Scroll_Marks(m_ground.get());
  if (m_front) m_front->sprite = db->Get_Sprite(code + "_front", false);
}

void Game_MiniGameMap::Move_Map() {
  if (!m_game) return;
  const float dt = engine::Time::deltaTime();
  const float move = m_game->Speed() * kScrollRate * dt;
  if (m_ground) {
    engine::Rect uv = m_ground->uvRect;
    m_ground->uvRect = {uv.x + move, 0.0f, uv.width, uv.height};
    Scroll_Marks(m_ground.get());
  }
  if (m_back) {
    engine::Rect uv = m_back->uvRect;
    // The back moves at a tenth of the ground's rate, which makes it look farther away.
    m_back->uvRect = {uv.x + move * 0.1f, 0.0f, uv.width, uv.height};
    Scroll_Marks(m_back.get());
  }
}

void Game_MiniGameMap::Scroll_Marks(engine::RawImage* picture) {
  engine::Transform* t = picture->transform();
  const int count = t->childCount();
  if (count == 0) return;
  const float width = picture->rectTransform()->size().x;
  // The marks span the full width with one at each end, so the pattern repeats after width plus
  // one spacing. Five marks over 1000 units stand 250 apart and wrap at 1250.
  const float spacing = width / static_cast<float>(count - 1);
  const float shift = static_cast<float>(std::fmod(picture->uvRect.x, 1.0)) * width;
  for (int i = 0; i < count; ++i) {
    auto* mark = dynamic_cast<engine::RectTransform*>(t->GetChild(i));
    if (!mark) continue;
    // fmod keeps the sign, so a mark past the left edge comes out negative and is moved one wrap
    // length right. In that example a shift of 300 puts mark 0 at -300, then 950, which is 450
    // from the centre.
    float x = std::fmod(i * spacing - shift, width + spacing);
    if (x < 0.0f) x += width + spacing;
    mark->setAnchoredPosition({x - width * 0.5f, mark->anchoredPosition().y});
  }
}

void Game_MiniGameMap::Update() {
  if (!m_isStart) return;
  m_currentCreateTime += engine::Time::deltaTime();
  if (m_currentCreateTime < m_createTerm_script) return;
  m_currentCreateTime = 0.0f;
  Create_Obstacle();
}

void Game_MiniGameMap::Create_Obstacle() {
  const int r = engine::Random::Range(0, 100);
  const MiniGameDatabase::HuddleData* row = m_game ? m_game->CurrentHuddleData() : nullptr;
  // Update has already cleared the timer, so without a row the next try comes a full interval
  // later.
  if (!row) return;
  const Draw draw = Choose(row->m_noHuddleRate, row->m_groundHuddleRate.data(), static_cast<int>(row->m_groundHuddleRate.size()),
                           row->m_flyHuddleRate.data(), static_cast<int>(row->m_flyHuddleRate.size()), r);
  if (!draw.spawn) return;
  // The set code leads the name, as in "Set_1_FlyHuddle2".
  if (draw.fly) Create_Obstacle_Up(m_setCode + "_FlyHuddle" + std::to_string(draw.n));
  else Create_Obstacle_Down(m_setCode + "_GroundHuddle" + std::to_string(draw.n));
}

void Game_MiniGameMap::Place(engine::GameObject* marker, const std::string& picture) {
  if (!m_objectPool || !marker) return;
  engine::GameObject* copy = m_objectPool->Get_Object(false);
  if (!copy) return;
  auto* rt = dynamic_cast<engine::RectTransform*>(copy->transform());
  auto* at = dynamic_cast<engine::RectTransform*>(marker->transform());
  // The move comes before Init, which activates the copy: a reused hurdle still stands where its
  // last pass ended.
  if (rt && at) rt->setAnchoredPosition(at->anchoredPosition());
  if (auto* hurdle = copy->GetComponent<Game_MiniGame_Obstacle>()) hurdle->Init(m_game.get(), picture);
  copy->SetActive(true);
}

// Ground hurdles start where the template m_obstacle stands, flying ones at m_upPos.
void Game_MiniGameMap::Create_Obstacle_Down(const std::string& picture) { Place(m_obstacle.get(), picture); }
void Game_MiniGameMap::Create_Obstacle_Up(const std::string& picture) { Place(m_upPos.get(), picture); }

void Game_MiniGameMap::Clear_PoolObject() {
  if (!m_objectPool) return;
  for (const auto& copy : m_objectPool->ObjectList()) {
    if (copy) copy->SetActive(false);
  }
}

void Game_MiniGameMap::Start_CreateMap() { m_isStart = true; }

// Hides the hurdles on the track but keeps the interval and the time already counted, so a restart
// carries on from both.
void Game_MiniGameMap::Stop_CreateMap() {
  Clear_PoolObject();
  m_isStart = false;
}

void Game_MiniGameMap::Reset_TermTime() { m_createTerm_script = m_createTerm; }
void Game_MiniGameMap::Set_Term(float amount) { m_createTerm_script = Shrunk(m_createTerm_script, amount); }

}  // namespace game
