/*
 * Builds, places, fills and removes short-lived gain toasts. Instantiate_At copies the template or
 * falls back on Layout, and FreePlace finds a row for the result. The caller then fills it through
 * Init_Toast or Init_Toast_Count, which both end in StartTimer. That fits the plate to the text
 * and starts the countdown, or marks a toast under a hidden parent so that OnEnable destroys it. A
 * toast that is never filled gets no countdown.
 */
#include "game/widgets/GetToastEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::UiBuilder;

GetToastEffect* GetToastEffect::Layout(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = UiBuilder::CreateRect(parent, name, {320.0f, kHeight})->gameObject();
  // A light drawn plate under the amount, so it reads over a customer or a busy scene; Fit_Plate sizes it
  // to what it shows, so it reaches no further than its words.
  engine::Image* plate = UiBuilder::CreateImage(go, "Plate", engine::Color{1.0f, 0.98f, 0.94f, 0.88f}, {kPlateMinWidth, kHeight});
  FramePicture::Dress(plate, "gain_plate");
  UiBuilder::Place(UiBuilder::RectOf(plate), {0.0f, 0.5f}, {0.0f, 0.0f});
  engine::Image* icon = UiBuilder::CreateImage(go, "Icon", engine::Color::white(), {64.0f, 64.0f});
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {32.0f, 0.0f});
  engine::Text* sign = UiBuilder::CreateText(go, "Sign", "+", 44, engine::TextAnchor::MiddleCenter, {40.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(sign), {0.0f, 0.5f}, {90.0f, 0.0f});
  engine::Text* amount = UiBuilder::CreateText(go, "Amount", "0", 44, engine::TextAnchor::MiddleLeft, {200.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(amount), {0.0f, 0.5f}, {134.0f, 0.0f});
  // None of the parts takes touches, so the toast does not block taps on what lies under it.
  for (engine::Graphic* g : {static_cast<engine::Graphic*>(plate), static_cast<engine::Graphic*>(icon),
                             static_cast<engine::Graphic*>(sign), static_cast<engine::Graphic*>(amount)}) {
    g->raycastTarget = false;
  }
  auto* toast = go->AddComponent<GetToastEffect>();
  toast->m_plate = plate;
  toast->m_icon = icon;
  toast->m_signText = sign;
  toast->m_amountText = amount;
  return toast;
}

GetToastEffect* GetToastEffect::Instantiate_At(const GetToastEffect* templ, engine::GameObject* parent,
                                               const engine::Vector3& screenPoint, int rows) {
  GetToastEffect* toast = nullptr;
  if (templ) {
    engine::GameObject* copy = engine::GameObject::Instantiate(templ->gameObject(), parent ? parent->transform() : nullptr);
    toast = copy->GetComponent<GetToastEffect>();
  }
  // Reached without a template, and also when the copy carries no toast component.
  if (!toast) toast = Layout(parent, "MoneyToast");
  toast->gameObject()->SetActive(true);
  // The row count is held between 1 and 8, so 0 still gives one row and 20 gives eight.
  toast->transform()->setPosition(FreePlace(toast, {screenPoint.x, screenPoint.y, 0.0f}, std::clamp(rows, 1, kMaxRows)));
  return toast;
}

// Returns the point itself when it is free. With unscaled toasts at y 500 and 420, a new one asked
// for at 500 moves to 420, then to 340. When all rows turn out taken, the toasts met on the way
// are destroyed and the starting point is returned; with rows at 1 the new toast thus replaces the
// one it meets.
engine::Vector3 GetToastEffect::FreePlace(const GetToastEffect* toast, engine::Vector3 at, int rows) {
  engine::Transform* parent = toast->transform()->parent();
  if (!parent) return at;
  const engine::Vector3 start = at;
  std::vector<GetToastEffect*> column;
  // Each toast still showing at the point pushes the new one a row down, so two quick gains read
  // as two amounts instead of one on top of the other.
  for (int row = 0; row < rows; ++row) {
    bool taken = false;
    for (int i = 0; i < parent->childCount(); ++i) {
      GetToastEffect* other = parent->GetChild(i)->gameObject()->GetComponent<GetToastEffect>();
      // The new toast is already a child of this parent and must not count as its own obstacle.
      if (!other || other == toast || !other->gameObject()->activeSelf()) continue;
      const engine::Vector3 p = other->transform()->position();
      // A toast scaled above 1 takes a taller row, but one scaled below 1 still takes the full 80.
      const float rowHeight = kHeight * std::max(1.0f, other->transform()->localScale().y);
      // The comparison is strict, so toasts exactly one row apart do not collide; otherwise the
      // spot just chosen below would count as taken again.
      if (std::abs(p.x - at.x) < kHeight && std::abs(p.y - at.y) < rowHeight) {
        at.y = p.y - rowHeight;
        taken = true;
        column.push_back(other);
        // The scan starts over from the first child, because the lowered point may now meet a
        // toast that was already passed.
        break;
      }
    }
    if (!taken) return at;
  }
  // Every row the place allows is taken: the new amount stands in the first, and the older ones make
  // way rather than run on over what lies below.
  for (GetToastEffect* other : column) engine::GameObject::Destroy(other->gameObject());
  return start;
}

// Points a copy at its own plate, icon and texts, so that filling it does not write into the
// template's.
void GetToastEffect::RemapReferences(const engine::CloneMap& map) {
  m_plate = map.Map(m_plate.get());
  m_icon = map.Map(m_icon.get());
  m_signText = map.Map(m_signText.get());
  m_amountText = map.Map(m_amountText.get());
}

void GetToastEffect::OnDisable() { engine::GameObject::Destroy(gameObject()); }

void GetToastEffect::OnEnable() {
  // The flag is still false when a fresh copy is first shown, so that showing does not destroy it.
  if (m_filledWhileHidden) engine::GameObject::Destroy(gameObject());
}

// Picks the icon, sign and colour by type, then starts the countdown. The texts must be written
// before StartTimer, since the plate is measured from them.
void GetToastEffect::Init_Toast(const std::string& _type, int _amount) {
  transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  if (m_icon) m_icon->gameObject()->SetActive(true);
  auto write = [this](const char* sign, const std::string& amount, engine::Color color) {
    if (m_signText) {
      m_signText->text = sign;
      m_signText->color = color;
    }
    if (m_amountText) {
      m_amountText->text = amount;
      m_amountText->color = color;
    }
  };
  auto setIcon = [this](const char* sprite) {
    if (m_icon) m_icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, sprite);
  };
  // The sign has its own label, so the number is written without one: -250 becomes "-" and 250.
  const int magnitude = std::abs(_amount);
  if (_type == "Dollar") {
    setIcon("icon_money");
    // An amount of 1250 is passed on as 12.5 for the two-decimal format.
    std::string amount = TextFormat::N2(static_cast<float>(magnitude) / 100.0f);
    if (_amount > 0) {
      write("+", amount, Constant::g_colMain);
    } else {
      write("-", amount, Constant::g_colDarkRed);
    }
  } else if (_type == "Star" || _type == "CandyCane" || _type == "LuckyBag" || _type == "Summer" || _type == "Halloween") {
    const char* sprite = _type == "Star"        ? "icon_star"
                         : _type == "CandyCane" ? "icon_candycane"
                         : _type == "LuckyBag"  ? "icon_luckybag"
                         : _type == "Summer"    ? "icon_volleyball"
                                                : "icon_halloweencandy";
    setIcon(sprite);
    // At 0 or below, the sign and amount labels keep what they already held.
    if (_amount > 0) write("+", std::to_string(magnitude), Constant::g_colMain);
  } else {
    setIcon("icon_cash");
    if (_amount > 0) {
      write("+", std::to_string(magnitude), Constant::g_colMain);
    } else {
      write("-", std::to_string(magnitude), Constant::g_colDarkRed);
    }
  }
  StartTimer();
}

void GetToastEffect::Init_Toast_Count(int _amount) {
  transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  if (m_icon) m_icon->gameObject()->SetActive(false);
  // Zero is not a gain here: it gets the minus sign and the dark red colour.
  const bool gain = _amount >= 1;
  engine::Color color = gain ? Constant::g_colMain : Constant::g_colDarkRed;
  if (m_signText) {
    m_signText->text = gain ? "+" : "-";
    m_signText->color = color;
  }
  if (m_amountText) {
    m_amountText->text = std::to_string(std::abs(_amount));
    m_amountText->color = color;
  }
  StartTimer();
}

// Measures from the plate's left end to the end of the text plus padding. With the amount's left
// edge at 134, a text 60 wide gives 134 + 60 + 26 = 220, while one 30 wide gives 190 and is raised
// to the minimum of 200.
void GetToastEffect::Fit_Plate() {
  if (!m_plate || !m_amountText) return;
  engine::RectTransform* amount = UiBuilder::RectOf(m_amountText.get());
  // Taking off the pivot's share of the width gives the box's left edge, whatever its pivot is.
  const float left = amount->anchoredPosition().x - amount->pivot().x * amount->sizeDelta().x;
  const float width = std::max(kPlateMinWidth, left + m_amountText->preferredWidth() + kPlatePadding);
  UiBuilder::RectOf(m_plate.get())->setSizeDelta({width, kHeight});
}

void GetToastEffect::StartTimer() {
  Fit_Plate();
  // Looks at the parents too: a toast that is itself active can still be under a hidden screen,
  // where the countdown is not started.
  m_filledWhileHidden = !gameObject()->activeInHierarchy();
  if (!m_filledWhileHidden) StartCoroutine(DestroyLater(), "DestroyLater");
}

engine::Routine GetToastEffect::DestroyLater() {
  co_await engine::WaitSeconds(3.0);
  engine::GameObject::Destroy(gameObject());
}

}  // namespace game
