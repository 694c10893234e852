#include "game/core/SaveWriteWatch.h"

#include "engine/app/FileWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {

// The scene's popup manager, never made here: a scene without one (the splash, the loading screen)
// shows nothing, and the popup waits for the next scene.
PopupManager* ScenePopups() {
  for (engine::GameObject* go : engine::Engine::Get().ObjectsInOrder()) {
    if (go->destroyPending() || !go->activeInHierarchy()) continue;
    if (PopupManager* popups = go->GetComponent<PopupManager>()) return popups;
  }
  return nullptr;
}

}  // namespace

void SaveWriteWatch::Check() {
  engine::FileWriter& writer = engine::FileWriter::Get();
  const bool failing = writer.Failing();
  if (failing && !m_failing) {
    engine::Log::Error("SaveManager: the save cannot be written (" + writer.FailureReason() +
                       "); the progress is not kept until it can");
  } else if (!failing && m_failing) {
    engine::Log::Info("SaveManager: the save is written again");
    if (PopupManager* popups = ScenePopups()) popups->Initiate_ToastPopup(kResumedToast);
  }
  m_failing = failing;
  if (!failing) {
    m_shown = false;
    return;
  }
  if (m_shown) return;
  if (PopupManager* popups = ScenePopups()) {
    m_shown = popups->Initiate_SimplePopup(kPopup, nullptr, nullptr, ResourceManager::ATLAS::Icon, "", 0, "");
  }
}

}  // namespace game
