/*
 * Assembles the workshop room and answers questions about the dolls on its shelf. Build_Room
 * creates whatever is not yet there and can run repeatedly, so both Awake and Shelf call it and
 * the queries work in either order. Shelf queries go through Shelf, which may return null, and are
 * then passed on to DollShelf; the sellable list is also checked against the saved dolls. The
 * quest manager gets a callback into the same shelf.
 */
#include "game/doll/Area_Doll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/Pictures.h"
#include "game/core/UIManager.h"
#include "game/doll/ADCat.h"
#include "game/doll/DollObject.h"
#include "game/doll/DollShelf.h"
#include "game/doll/DollSlot.h"
#include "game/doll/SignBoard.h"
#include "game/hall/Area_Title_Deco.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/QuestManager.h"

namespace game {

using engine::GameObject;

namespace {

// A plain white box without a label, tinted where it is used.
engine::SpritePtr PlainBox() {
  // Built on the first call and shared by all planks, so tints belong on the renderer, not on this
  // sprite.
  static const engine::SpritePtr box = [] {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "doll_shelf_plain";
    sprite->label = " ";
    sprite->color = engine::Color::white();
    sprite->shape = engine::Sprite::Shape::Box;
    return engine::SpritePtr(sprite);
  }();
  return box;
}

// The room's shelf: three boards of three places each, on the floor under the sign board.
constexpr float kRowGap = 1.7f;

// Lays out the unit, boards and slots relative to the shelf object. Sorting orders put the back at
// 3 and the boards at 4, so the boards are drawn over it.
GameObject* BuildShelf(GameObject* room) {
  GameObject* go = GameObject::Create("DollShelf", room);
  go->transform()->setLocalPosition({0.0f, -6.0f, 0.0f});
  auto* shelf = go->AddComponent<DollShelf>();
  // The drawn shelf unit behind the boards, and the boards at their native size; plain planks without them.
  const engine::SpritePtr back = Pictures::Find("Scene", "doll_shelf_back");
  const engine::SpritePtr boardPicture = Pictures::Find("Scene", "doll_shelf_board");
  if (back) {
    GameObject* unit = GameObject::Create("Back", go);
    unit->transform()->setLocalPosition({0.0f, -0.1f, 0.0f});
    auto* renderer = unit->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = back;
    renderer->showLabel = false;
    renderer->sortingOrder = 3;
  }
  for (int row = 0; row < 3; ++row) {
    GameObject* board = GameObject::Create("Board" + std::to_string(row + 1), go);
    // Rows 0, 1 and 2 land at y 1.7, 0 and -1.7, top to bottom.
    board->transform()->setLocalPosition({0.0f, kRowGap * (1.0f - static_cast<float>(row)), 0.0f});
    auto* plank = board->AddComponent<engine::SpriteRenderer>();
    if (boardPicture) {
      plank->sprite = boardPicture;
    } else {
      // The plain box is stretched into a plank; a board picture keeps its own size, so the scale
      // is set only here.
      board->transform()->setLocalScale({8.4f, 0.22f, 1.0f});
      plank->sprite = PlainBox();
      plank->color = engine::Color{0.62f, 0.45f, 0.33f, 1.0f};
    }
    plank->sortingOrder = 4;
  }
  for (int i = 0; i < DollShelf::kSlots; ++i) {
    DollSlot* slot = DollSlot::Layout(go, i);
    const int row = i / 3;
    const int column = i % 3;
    // Slots run left to right, then down: i = 5 gives row 1, column 2, so x is 2.7 and y is 0.05,
    // just above the middle board's centre.
    slot->transform()->setLocalPosition({-2.7f + 2.7f * static_cast<float>(column), kRowGap * (1.0f - static_cast<float>(row)) + 0.05f, 0.0f});
    slot->transform()->setLocalScale({0.45f, 0.45f, 1.0f});
    // Pushed in index order, so m_slots[i] is the slot laid out for i.
    shelf->m_slots.push_back(slot);
  }
  return go;
}

}  // namespace

void Area_Doll::Awake() {
  Build_Room();
  // The quests that ask for dolls count the ones on this shelf; none once the workshop has gone.
  engine::Ref<Area_Doll> self(this);
  // The lambda outlives this call, so it captures a checked reference; once the area is gone it
  // counts 0.
  QuestManager::instance()->m_dollCounter = [self](int itemCode, bool special, bool includeLock) {
    DollShelf* shelf = self ? self->Shelf() : nullptr;
    if (!shelf) return 0;
    return includeLock ? shelf->Get_DollCount_includeLock(itemCode, special) : shelf->Get_DollCount(itemCode, special);
  };
}

void Area_Doll::Build_Room() {
  // Each part is guarded by its own reference, so a repeated call adds no second shelf or cat. A
  // child already named "DollShelf" is adopted before one is built.
  if (!m_shelf) {
    if (engine::Transform* found = transform()->Find("DollShelf")) m_shelf = found->gameObject();
    else m_shelf = BuildShelf(gameObject());
  }
  if (!m_cat) {
    ADCat* cat = ADCat::Create(gameObject());
    cat->transform()->setLocalPosition({4.2f, -3.9f, 0.0f});
    m_cat = cat->gameObject();
  }
  if (!m_signBoard) {
    if (SignBoard* board = gameObject()->GetComponentInChildren<SignBoard>(true)) m_signBoard = board->gameObject();
  }
  if (!m_titleDeco) {
    m_titleDeco = Area_Title_Deco::Build(gameObject(), {{"deco_xmas_garland", {0.0f, 4.6f, 0.0f}}, {"deco_xmas_wreath", {-4.4f, 2.4f, 0.0f}}});
  }
}

DollShelf* Area_Doll::Shelf() {
  // The hall may ask before the workshop has ever been shown.
  Build_Room();
  return m_shelf ? m_shelf->GetComponent<DollShelf>() : nullptr;
}

// Looks the board up again while none is known, so one added after Build_Room is still found; null
// if there is none.
SignBoard* Area_Doll::Sign_Board() {
  if (!m_signBoard) {
    if (SignBoard* board = gameObject()->GetComponentInChildren<SignBoard>(true)) m_signBoard = board->gameObject();
  }
  return m_signBoard ? m_signBoard->GetComponent<SignBoard>() : nullptr;
}

void Area_Doll::Select_Area() {
  Area::Select_Area();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(true);
  if (m_titleDeco) m_titleDeco->SetActive_Deco();
}

void Area_Doll::LoadData() {
  // Shelf builds the room if needed, so loading works even before Awake.
  if (DollShelf* shelf = Shelf()) shelf->Load_Data();
  if (SignBoard* board = Sign_Board()) board->Start();
  DollObject::UnloadAsset_Destroy();
}

void Area_Doll::Spawn_Cat() {
  // There is no cat until Build_Room has run.
  if (!m_cat) return;
  const int roll = engine::Random::Range(0, 100);
  // Hidden first, so a cat that stays brings a fresh offer too.
  m_cat->SetActive(false);
  // Rolls 0 to 9 out of 0 to 99 show the cat. Activating it leads to ADCat::OnEnable, which makes
  // its own rolls for offer and mood.
  m_cat->SetActive(roll <= 9);
  if (roll <= 9) engine::Log::Info("Area_Doll: the cat shows up");
}

std::vector<std::string> Area_Doll::Get_DollKey_inShelf() {
  std::vector<std::string> keys;
  DollShelf* shelf = Shelf();
  if (!shelf) return keys;
  for (const std::string& key : shelf->Get_DollKeys()) {
    std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
    // A key is kept only if its doll has a save record, that record is sellable and the shelf
    // itself allows the sale; the order also keeps the null record from being dereferenced.
    if (doll && DollShelf::IsSellable(*doll) && shelf->CanSell(key)) keys.push_back(key);
  }
  return keys;
}

std::vector<std::string> Area_Doll::Get_Exist_DollKey_inShelf() {
  DollShelf* shelf = Shelf();
  return shelf ? shelf->Get_DollKeys() : std::vector<std::string>{};
}

const std::vector<std::string>& Area_Doll::Get_SpecialDollKey_inShelf() {
  // A reference is returned, so the no-shelf case needs an empty list that outlives the call.
  static const std::vector<std::string> kNone;
  DollShelf* shelf = Shelf();
  return shelf ? shelf->Get_SpecialDollKeys() : kNone;
}

// Asks DollShelf statically, so no shelf object has to be built first.
std::vector<std::string> Area_Doll::Get_Keys() { return DollShelf::Get_EmptySpace(); }

}  // namespace game
