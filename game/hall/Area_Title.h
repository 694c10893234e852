// The title area, the shop's front at the start of the strip: the door that opens on every start,
// the first run's login and terms, and the today's-menu sign.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "game/hall/Area.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Area_Title_Deco;
class UI_TodayMenu_Title;

class Area_Title : public Area {
 public:
  // Seconds from the start of the door animation to the move to the hall.
  static constexpr float m_fEffectTime = 1.1f;
  static constexpr float kGameTimeReport = 60.0f;

  // The door with its logo and light, the today's-menu sign and the seasonal decorations, under the
  // area's object.
  static void Layout(Area_Title* title);

  // Hands the terms popup the door it opens on acceptance.
  void Awake() override;
  void OnDestroy() override;
  // Opens the door when the terms were accepted before; otherwise starts the first run's login
  // (holding game time) or, for a player already signed in, the terms.
  void Start() override;
  // Reports the play time every 60 seconds of real time while the area is active.
  void Update() override;
  void OnDisable() override;
  // Then hides the tray panel and switches the seasonal decorations.
  void Select_Area() override;

  // Plays the door animation; 1.1 s later (on a sequence of the game manager) moves to the first
  // hall, or stays on the title with its screen for a "_Title" deep link.
  void Anim_Start();
  // With "SignTerms" empty: the terms popup, which the back key cannot close.
  void GameTerm();
  void Refresh_TodayMenu();

  engine::Ref<engine::GameObject> m_objDoor;
  engine::Ref<engine::Animator> m_anim;
  engine::Ref<engine::GameObject> m_objLight;
  std::vector<engine::Ref<engine::GameObject>> m_notices;
  engine::Ref<engine::GameObject> m_login;
  engine::Ref<UI_TodayMenu_Title> m_todayMenuTitle;
  engine::Ref<engine::SpriteRenderer> m_doorLogo;
  std::vector<engine::SpritePtr> m_doorLogos;
  engine::Ref<Area_Title_Deco> m_titleDeco;
  float m_playTime = 0.0f;
  // How the start went: "door", "terms" or "login" (empty before the start).
  std::string m_startStep;
};

}  // namespace game
