// The frame over the interior shops that holds a package's detail popup and the hall choice, one at a
// time; the back key closes it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class HallSelectPopupUI;
class InteriorSetPopupUI;
struct InteriorRecord;

class InteriorSetPopup : public engine::Cloneable<InteriorSetPopup> {
 public:
  // The hidden full-screen frame under parent, centred on the screen from an anchor lift above it.
  static InteriorSetPopup* Layout(engine::GameObject* parent, float lift);

  void RemapReferences(const engine::CloneMap& map) override;
  void Update() override;

  void DisableAllPopup();
  void Init_HallSelectPopupUI(const std::vector<InteriorRecord>& list, std::function<void()> callback);
  void Init_InteriorSetPopupUI(const std::string& name);
  bool IsOpen() const;

  engine::Ref<InteriorSetPopupUI> m_interiorSetPopupUI;
  engine::Ref<HallSelectPopupUI> m_hallSelectPopupUI;
};

}  // namespace game
