/*
 * Adds a page for every Init call and keeps the earlier ones while the picture group stays the
 * same; a new group, or the very first page, clears the panel first.
 */
#include "game/story/CutScene.h"

#include "engine/core/GameObject.h"
#include "game/story/CutScene_Page.h"

namespace game {

// "street_02" gives "street"; with no underscore find returns npos and the whole name is the
// group.
std::string CutScene::Group(const std::string& imageName) { return imageName.substr(0, imageName.find('_')); }

void CutScene::Init(const std::string& strNum, const std::array<std::string, 4>& strContext, const std::string& strImgName,
                    const std::vector<CutSceneManager::TextPosition>* textPos, bool isHana) {
  gameObject()->SetActive(true);
  if (m_prevImageName.empty() || Group(m_prevImageName) != Group(strImgName)) Clear();
  m_prevImageName = strImgName;
  // The page is told its place in the stack, 0 right after a clear.
  CutScene_Page* page = CutScene_Page::Create(gameObject(), static_cast<int>(m_cutClones.size()));
  // A title page shows its first two texts only.
  std::array<std::string, 4> texts = strContext;
  if (strNum == "title") texts[2] = texts[3] = "";
  page->Init(texts, strImgName, textPos, isHana, strNum == "title");
  m_cutClones.emplace_back(page->gameObject());
}

void CutScene::Clear() {
  for (engine::Ref<engine::GameObject>& page : m_cutClones) {
    if (page) engine::GameObject::Destroy(page.get());
  }
  m_cutClones.clear();
}

}  // namespace game
