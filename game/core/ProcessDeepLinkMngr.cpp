/*
 * Turns link addresses into a stored area value and, on request, a scene load. Awake sends both
 * the launch address and later links from the listener into one handler, which leaves the parsing
 * to ReadLink. The listener captures this, so OnDestroy has to remove it before the object is
 * gone.
 */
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
  // A duplicate destroyed in Awake never subscribed: its id is still 0, so it leaves the first
  // receiver's listener alone.
  if (listener_ != 0) engine::Application::RemoveDeepLinkListener(listener_);
  listener_ = 0;
}

void ProcessDeepLinkMngr::onDeepLinkActivated(const std::string& url) {
  deeplinkURL = url;
  engine::Log::Info("ProcessDeepLinkMngr: link " + url);
  const std::optional<Link> link = ReadLink(url);
  // A link without a "?" leaves m_openArea as an earlier link set it.
  if (!link) return;
  m_openArea = link->openArea;
  // Directly, not through "Loading", so the global time scale stays as it is.
  if (link->restartAtSplash) engine::SceneManager::LoadScene("Splash");
}

std::optional<ProcessDeepLinkMngr::Link> ProcessDeepLinkMngr::ReadLink(std::string_view url) {
  const size_t first = url.find('?');
  if (first == std::string_view::npos) return std::nullopt;
  Link link;
  link.openArea = url.find("_Title") != std::string_view::npos ? QuestOpen::SPECIAL_SHOP : QuestOpen::END;
  const size_t next = url.find('?', first + 1);
  // For "x?Splash?_Title", first is 1 and next is 8, so 8 - 1 - 1 = 6 characters give "Splash";
  // "x?Splash&_Title" has no second "?" and asks for no restart, yet still sets SPECIAL_SHOP.
  link.restartAtSplash = url.substr(first + 1, next == std::string_view::npos ? std::string_view::npos
                                                                              : next - first - 1) == "Splash";
  return link;
}

}  // namespace game
