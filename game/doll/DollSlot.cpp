/*
 * Builds one doll place and switches it between a dressed figure and nothing. Layout creates both
 * children hidden and has DollObject prepare the skeleton; Init_Doll then clears the place and
 * dresses the figure when a doll is given.
 */
#include "game/doll/DollSlot.h"

#include "engine/core/GameObject.h"
#include "game/doll/DollObject.h"

namespace game {

using engine::GameObject;

DollSlot* DollSlot::Layout(GameObject* parent, int index) {
  GameObject* go = GameObject::Create("DollSlot" + std::to_string(index + 1), parent);
  auto* slot = go->AddComponent<DollSlot>();
  slot->m_index = index;
  GameObject* base = GameObject::Create("Base", go);
  base->SetActive(false);
  slot->m_baseImage = base;
  GameObject* figure = GameObject::Create("DollSpine", go);
  DollObject::View(figure);
  figure->SetActive(false);
  slot->m_dollSpine = figure;
  return slot;
}

void DollSlot::ClearImages() {
  for (engine::Ref<GameObject>& image : m_images) {
    if (image) GameObject::Destroy(image.get());
  }
  m_images.clear();
  if (m_dollSpine) m_dollSpine->SetActive(false);
}

void DollSlot::Init_Doll(int index, const std::shared_ptr<UI_DollMake::DollInfo>& info, bool isExist) {
  m_index = index;
  // ClearImages hides the figure, so it has to run before the figure is shown again.
  ClearImages();
  // isExist without a description counts as empty, which keeps *info below from reading through
  // null.
  m_isExist = isExist && info != nullptr;
  if (m_isExist && m_dollSpine) {
    m_dollSpine->SetActive(true);
    m_dollSpine->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    DollObject::Set_Doll_withSpine(*info, m_dollSpine.get());
  }
  if (m_baseImage) m_baseImage->SetActive(false);
}

}  // namespace game
