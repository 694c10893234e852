// The share button of the main screen: takes a picture of the current area with the sharing camera
// (both halls side by side once the second hall is owned), shows it in a preview and hands it to the
// share sheet when the player confirms. Taking the picture counts for two quests.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UI_Main_Sharing : public engine::Component {
 public:
  // A captured picture: its file in the data folder and its size in pixels.
  struct Picture {
    std::string path;
    int width = 0;
    int height = 0;
  };
  static constexpr int kHeight = 1920;
  static constexpr int kHallWidth = 1080;
  // The picture's pixels a screen point: the preview shows it at most about this size, and a picture
  // drawn smaller costs the frame that takes it a third of the full one.
  static constexpr float kCaptureScale = 0.6f;
  // Where the camera stands for a hall picture of both halls.
  static constexpr float kHallCameraX = 5.4f;

  // The preview over every screen under parent; the component goes on the share button.
  static UI_Main_Sharing* Layout(engine::GameObject* shareButton, engine::GameObject* parent);
  // The picture's width in screen points: 1080, or in a hall 1080 for each hall owned.
  static int CaptureWidth(bool inHall, int addHallCount);

  // Finds the camera tagged "SharingCam" and switches it off; wires the buttons and labels.
  void Start() override;
  // The back key hides the preview.
  void Update() override;

  // Places the camera for the current area and starts the capture.
  void Sharing();
  engine::Routine Init_ScreenShot();
  // Shares the last picture, when there is one; the preview is hidden in every case.
  void Send();
  void Check_Quest();
  void HidePreview();
  bool PreviewShown() const;

  engine::Ref<engine::Button> m_btnSharingStart;
  engine::Ref<engine::Camera> m_CamSharing;
  engine::Ref<engine::GameObject> m_img;
  engine::Ref<engine::Image> m_imgTex;
  engine::Ref<engine::Button> m_btnSharingReal;
  engine::Ref<engine::Button> m_btnCancel;
  engine::Ref<engine::Text> m_textCancle;
  engine::Ref<engine::Text> m_textSharing;
  // The last capture; replaced by each one (empty path: none yet).
  Picture m_screenTex;

 private:
  bool InHall() const;
  int m_captureCount = 0;
};

}  // namespace game
