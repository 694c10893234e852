#include "game/core/ProcessDeepLinkMngr.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace game {

void ProcessDeepLinkMngr::Awake() {
  if (Instance) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
  listener_ = engine::Application::AddDeepLinkListener([this](const std::string& url) { onDeepLinkActivated(url); });
  const std::string launch = engine::Application::absoluteURL();
  if (launch.empty()) {
    deeplinkURL = "[none]";
  } else {
    onDeepLinkActivated(launch);
  }
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void ProcessDeepLinkMngr::OnDestroy() {
  if (listener_ != 0) engine::Application::RemoveDeepLinkListener(listener_);
  listener_ = 0;
}

void ProcessDeepLinkMngr::onDeepLinkActivated(const std::string& url) {
  deeplinkURL = url;
  engine::Log::Info("ProcessDeepLinkMngr: link " + url);
  const size_t first = url.find('?');
  if (first == std::string::npos) return;
  m_openArea = url.find("_Title") != std::string::npos ? QuestOpen::SPECIAL_SHOP : QuestOpen::END;
  const size_t next = url.find('?', first + 1);
  const std::string part = url.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
  // Directly, not through "Loading", so the global time scale stays as it is.
  if (part == "Splash") engine::SceneManager::LoadScene("Splash");
}

}  // namespace game
