#include "game/mainscreen/UI_Main_Sharing.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Transform.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/world/Camera.h"
#include "game/core/ItemManager.h"
#include "game/core/SharingManager.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {
using engine::GameObject;
using engine::UiBuilder;
using Flag = AreaManager::Area_Flag;

// Over the money (40) and the shops, under the popups' toasts.
constexpr int kPreviewOrder = 45;
constexpr engine::Vector2 kPreviewBox{960.0f, 1300.0f};
// At most this many frames making the picture's pages ready before it is taken with what there is.
constexpr int kPrepareFrames = 180;

std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

int AddHallCount() {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(std::string("item_addhall"));
  return info ? info->m_iItemCount : 0;
}

// The first hall, when the strip holds it.
Area* FirstHall() {
  Area* hall = AreaManager::instance()->Get_Area(Flag::Hall_First);
  return hall && hall->gameObject()->activeInHierarchy() ? hall : nullptr;
}

// The second hall is owned and stands right of the first, so one picture takes both.
bool SecondHallBeside(const Area* first) {
  if (!first || AddHallCount() < 1) return false;
  const Area* second = AreaManager::instance()->Get_Area(Flag::Hall_Sceond);
  if (!second || !second->gameObject()->activeInHierarchy()) return false;
  return std::abs(second->transform()->position().x - first->transform()->position().x - 2.0f * UI_Main_Sharing::kHallCameraX) < 0.01f;
}

void SetX(engine::Transform* t, float x) {
  engine::Vector3 p = t->position();
  p.x = x;
  t->setPosition(p);
}
}  // namespace

int UI_Main_Sharing::CaptureWidth(bool inHall, int addHallCount) {
  return inHall ? kHallWidth * (1 + std::max(0, addHallCount)) : kHallWidth;
}

UI_Main_Sharing* UI_Main_Sharing::Layout(GameObject* shareButton, GameObject* parent) {
  auto* sharing = shareButton->AddComponent<UI_Main_Sharing>();
  sharing->m_btnSharingStart = shareButton->GetComponent<engine::Button>();
  GameObject* layer = UiBuilder::CreateLayer(parent, "UI_SharingPreview", kPreviewOrder);
  engine::Image* dim = UiBuilder::CreatePanel(layer, "Preview", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  GameObject* panel = dim->gameObject();
  engine::Image* picture = UiBuilder::CreateImage(panel, "Picture", engine::Color::white(), {540.0f, 960.0f});
  UiBuilder::Place(UiBuilder::RectOf(picture), {0.5f, 0.5f}, {0.0f, 120.0f});
  picture->raycastTarget = false;
  engine::Button* cancel = UiBuilder::CreateButton(panel, "BtnCancel", "", {320.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(cancel), {0.5f, 0.5f}, {-190.0f, -kPreviewBox.y / 2.0f + 60.0f});
  engine::Button* share = UiBuilder::CreateButton(panel, "BtnShare", "", {320.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(share), {0.5f, 0.5f}, {190.0f, -kPreviewBox.y / 2.0f + 60.0f});
  sharing->m_img = panel;
  sharing->m_imgTex = picture;
  sharing->m_btnCancel = cancel;
  sharing->m_btnSharingReal = share;
  sharing->m_textCancle = cancel->gameObject()->GetComponentInChildren<engine::Text>(true);
  sharing->m_textSharing = share->gameObject()->GetComponentInChildren<engine::Text>(true);
  panel->SetActive(false);
  return sharing;
}

void UI_Main_Sharing::Start() {
  if (GameObject* cam = GameObject::FindWithTag("SharingCam")) {
    m_CamSharing = cam->GetComponent<engine::Camera>();
    cam->SetActive(false);
  }
  engine::Ref<UI_Main_Sharing> self(this);
  if (m_btnSharingStart) m_btnSharingStart->onClick.AddListener([self] { if (self) self->Sharing(); });
  if (m_btnSharingReal) m_btnSharingReal->onClick.AddListener([self] { if (self) self->Send(); });
  if (m_btnCancel) m_btnCancel->onClick.AddListener([self] { if (self) self->HidePreview(); });
  if (m_textCancle) m_textCancle->text = Word("toast_0065");
  if (m_textSharing) m_textSharing->text = Word("toast_0062");
}

void UI_Main_Sharing::Update() {
  if (!PreviewShown()) return;
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp()) return;
  // The preview takes the press it answers, so the quit question does not open behind it.
  popups->Take_BackKey();
  HidePreview();
}

bool UI_Main_Sharing::InHall() const {
  const AreaManager* areas = AreaManager::instance();
  const int current = areas->GetCurrentAreaIndex();
  return current == areas->Get_UseAreaIndex(Flag::Hall_First) || current == areas->Get_UseAreaIndex(Flag::Hall_Sceond);
}

void UI_Main_Sharing::Sharing() {
  if (!m_CamSharing) {
    engine::Log::Warning("UI_Main_Sharing: no camera tagged SharingCam; nothing captured");
    return;
  }
  engine::Transform* cam = m_CamSharing->transform();
  if (InHall()) {
    if (AddHallCount() >= 1) SetX(cam, AreaManager::instance()->CurrentArea() == Flag::Hall_First ? kHallCameraX : -kHallCameraX);
  } else if (const Area* hall = FirstHall()) {
    // The camera button takes the shop's hall, whatever area is in view.
    SetX(cam, hall->transform()->position().x + (SecondHallBeside(hall) ? kHallCameraX : 0.0f));
  } else {
    SetX(cam, 0.0f);
  }
  StartCoroutine(Init_ScreenShot(), "Init_ScreenShot");
}

engine::Routine UI_Main_Sharing::Init_ScreenShot() {
  co_await engine::WaitEndOfFrame();
  if (!m_CamSharing) co_return;
  GameObject* cam = m_CamSharing->gameObject();
  cam->SetActive(true);
  Picture picture;
  const Area* hall = InHall() ? nullptr : FirstHall();
  const int points = hall ? CaptureWidth(true, SecondHallBeside(hall) ? AddHallCount() : 0) : CaptureWidth(InHall(), AddHallCount());
  picture.width = static_cast<int>(std::lround(static_cast<float>(points) * kCaptureScale));
  picture.height = static_cast<int>(std::lround(static_cast<float>(kHeight) * kCaptureScale));
  // Each capture gets a file of its own: the preview's picture is cached by its file.
  picture.path = (std::filesystem::path(engine::Application::persistentDataPath()) /
                  ("ShareCapture_" + std::to_string(++m_captureCount) + ".png"))
                     .string();
  // The pages the picture draws with are read and made a few a frame first; then it is drawn a band a
  // frame and the file written on a worker while the frames go on, and the preview shows it once written.
  for (int frame = 0; frame < kPrepareFrames && !engine::Screenshot::PrepareWorld(*m_CamSharing, points, kHeight, kCaptureScale);
       ++frame) {
    cam->SetActive(false);
    co_await engine::WaitFrames(1);
    if (!m_CamSharing) co_return;
    cam->SetActive(true);
  }
  // Each hall is a whole world's drawing: a band of one a frame, the camera kept off the window's frames
  // between.
  while (!engine::Screenshot::DrawWorldPart(*m_CamSharing, points, kHeight, kCaptureScale)) {
    cam->SetActive(false);
    co_await engine::WaitFrames(1);
    if (!m_CamSharing) co_return;
    cam->SetActive(true);
  }
  std::future<bool> writing = engine::Screenshot::WriteWorldLater(picture.path);
  SetX(m_CamSharing->transform(), 0.0f);
  cam->SetActive(false);
  while (writing.valid() && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    co_await engine::WaitFrames(1);
  }
  const bool taken = writing.valid() && writing.get();
  if (!taken) {
    engine::Log::Error("UI_Main_Sharing: capture failed; the last picture stays");
    co_return;
  }
  std::error_code ec;
  if (!m_screenTex.path.empty()) std::filesystem::remove(m_screenTex.path, ec);
  m_screenTex = picture;
  if (m_imgTex) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "ShareCapture";
    sprite->file = picture.path;
    sprite->size = {static_cast<float>(picture.width), static_cast<float>(picture.height)};
    m_imgTex->sprite = sprite;
    // Fits the preview box, the picture's proportions kept.
    const float scale = std::min(kPreviewBox.x / sprite->size.x, (kPreviewBox.y - 240.0f) / sprite->size.y);
    UiBuilder::RectOf(m_imgTex.get())->setSizeDelta({sprite->size.x * scale, sprite->size.y * scale});
  }
  if (m_img) m_img->SetActive(true);
  engine::Log::Info("UI_Main_Sharing: captured " + std::to_string(picture.width) + "x" + std::to_string(picture.height));
  co_await engine::WaitEndOfFrame();
  Check_Quest();
}

void UI_Main_Sharing::Check_Quest() {
  QuestManager::instance()->Check_ClearQuest("NQuest_0019");
  QuestManager::instance()->Check_ClearQuest("MQuest_0007");
  engine::Recorder::Record("ServerManager", "Analytics", engine::Recorder::Join({"ShareCheck", "SharePhoto", "SharePhoto", "0"}));
}

void UI_Main_Sharing::Send() {
  if (!m_screenTex.path.empty()) SharingManager::instance()->shareImageFile(Word("toast_0235"), Word("toast_0236"), m_screenTex.path);
  HidePreview();
}

void UI_Main_Sharing::HidePreview() {
  if (m_img) m_img->SetActive(false);
}

bool UI_Main_Sharing::PreviewShown() const { return m_img && m_img->activeSelf(); }

}  // namespace game
