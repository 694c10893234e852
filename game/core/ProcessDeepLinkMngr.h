// The deep-link receiver, one per run and kept across scenes: restarts the game at the splash when
// a link asks for it, and remembers whether links want the title area kept open.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/QuestOpen.h"

namespace game {

class ProcessDeepLinkMngr : public engine::Component {
 public:
  // The receiver; empty until the first one is made, and again once it is gone.
  static inline engine::Ref<ProcessDeepLinkMngr> Instance;

  // The first receiver subscribes to links, handles the launch address and survives scene loads;
  // any later one destroys its own object.
  void Awake() override;
  void OnDestroy() override;

  // Stores the address; with a "?" in it, sets m_openArea from "_Title" and, when the text between
  // the first "?" and the next is exactly "Splash", loads "Splash" directly.
  void onDeepLinkActivated(const std::string& url);

  // What an address asks for, read without acting on it: none when it holds no "?".
  struct Link {
    QuestOpen openArea = QuestOpen::END;
    bool restartAtSplash = false;
  };
  static std::optional<Link> ReadLink(std::string_view url);

  std::string deeplinkURL;
  QuestOpen m_openArea = QuestOpen::END;

 private:
  int listener_ = 0;
};

}  // namespace game
