#include "game/shell/ScreenSet.h"

#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_Spinning.h"
#include "game/garden/UI_Harvest.h"
#include "game/hall/UI_Hall.h"
#include "game/hall/UI_Title.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_Money.h"
#include "game/mainscreen/UI_Option.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/story/UI_Book.h"
#include "game/tutorial/Tutorial.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

constexpr size_t Index(BookType tab) { return static_cast<size_t>(tab); }

// The screens and managers the registry keeps, as one walk over its children finds them: for each
// type the first in the walk's order (an object before its children, children in order), as a search
// per type would find it; the money display and the options only where they show.
struct Screens {
  UI_Main* main = nullptr;
  UI_Kitchen* kitchen = nullptr;
  UI_Harvest* harvest = nullptr;
  UI_Doll* doll = nullptr;
  UI_Title* title = nullptr;
  UI_Hall* hall = nullptr;
  UI_Roasting* roasting = nullptr;
  UI_Spinning* spinning = nullptr;
  Tutorial* tutorial = nullptr;
  StoreManager* store = nullptr;
  PopupManager* popups = nullptr;
  UI_Main_Money* money = nullptr;
  UI_Option* option = nullptr;

  // None of these types has a subclass, so a component's exact type tells which it is, and each
  // object's components are looked at once, not once a type.
  template <class T>
  static bool Take(T*& slot, engine::Component* c, const std::type_info& type) {
    if (!slot && type == typeid(T)) slot = static_cast<T*>(c);
    return slot != nullptr;
  }
  // True once every one is found, so the walk stops.
  bool Visit(const engine::GameObject* go, bool shown) {
    bool all = false;
    for (const std::unique_ptr<engine::Component>& owned : go->components()) {
      engine::Component* c = owned.get();
      if (c->destroyPending()) continue;
      const std::type_info& type = typeid(*c);
      // Every slot is offered the component (no short cut), so each is counted, not and-ed.
      const int found = Take(main, c, type) + Take(kitchen, c, type) + Take(harvest, c, type) + Take(doll, c, type) +
                        Take(title, c, type) + Take(hall, c, type) + Take(roasting, c, type) +
                        Take(spinning, c, type) + Take(tutorial, c, type) + Take(store, c, type) +
                        Take(popups, c, type);
      all = found == 11;
      if (shown) {
        const bool hasMoney = Take(money, c, type);
        const bool hasOption = Take(option, c, type);
        all = all && hasMoney && hasOption;
      } else {
        all = all && money && option;
      }
    }
    return all;
  }
  bool Walk(const engine::GameObject* go) {
    if (Visit(go, go->activeInHierarchy())) return true;
    for (engine::Transform* child : go->transform()->children()) {
      if (Walk(child->gameObject())) return true;
    }
    return false;
  }
};

// A manager laid out among the registry's children is switched on, so it exists from here on; one
// that is not laid out is made as any first use would make it.
template <class T>
void Activate(T* found) {
  if (found) {
    found->gameObject()->SetActive(true);
    return;
  }
  T::instance();
}

NewIcon* MarkUnder(engine::GameObject* button) {
  return button ? button->GetComponentInChildren<NewIcon>(true) : nullptr;
}

}  // namespace

void ScreenSet::Gather(UIManager& ui) {
  engine::GameObject* self = ui.gameObject();
  Screens found;
  found.Walk(self);
  ui.m_mainUI = found.main;
  if (ui.m_mainUI) ui.m_mainUI->m_canOpenInterior = false;
  ui.m_kitchinUI = found.kitchen;
  ui.m_harvestUI = found.harvest;
  ui.m_UIDoll = found.doll;
  ui.m_UITitle = found.title;
  // The hall screen may be hidden; its set-up must still run before anyone uses it.
  ui.m_hallUI = found.hall;
  if (ui.m_hallUI) ui.m_hallUI->Initialize();
  ui.m_UIRasting = found.roasting;
  ui.m_UISpinning = found.spinning;
  ui.m_UI_Tuto = found.tutorial;
  Activate<StoreManager>(found.store);
  Activate<PopupManager>(found.popups);
  ui.m_UIMoney = found.money;
  if (ui.m_UIMoney) ui.m_moneyLocation = ui.m_UIMoney->transform()->position();
  ui.m_UI_Option = found.option;
}

void ScreenSet::Find(UIManager& ui, Screen screen) {
  engine::GameObject* self = ui.gameObject();
  switch (screen) {
    case Screen::Main: ui.m_mainUI = self->GetComponentInChildren<UI_Main>(true); break;
    case Screen::Hall: ui.m_hallUI = self->GetComponentInChildren<UI_Hall>(true); break;
    case Screen::Option: ui.m_UI_Option = self->GetComponentInChildren<UI_Option>(true); break;
    case Screen::Roasting: ui.m_UIRasting = self->GetComponentInChildren<UI_Roasting>(true); break;
    case Screen::Spinning: ui.m_UISpinning = self->GetComponentInChildren<UI_Spinning>(true); break;
  }
}

void ScreenSet::OpenOptionHowTo(UIManager& ui, const std::string& name) {
  if (UI_Option* option = ui.UI_OPTION()) option->OnClick_HowTo(name);
}

bool ScreenSet::TutorialShown(const UIManager& ui) {
  return ui.m_UI_Tuto && ui.m_UI_Tuto->gameObject()->activeInHierarchy();
}

void ScreenSet::RefreshMoney(UIManager& ui) {
  if (!ui.m_UIMoney) ui.m_UIMoney = ui.gameObject()->GetComponentInChildren<UI_Main_Money>(false);
  if (ui.m_UIMoney) {
    ui.m_UIMoney->Refresh();
    ui.m_strShownDollar = ui.m_UIMoney->m_strDollar;
    ui.m_strShownHeart = ui.m_UIMoney->m_strHeart;
  } else {
    ItemManager* items = ItemManager::instance();
    ui.m_strShownDollar = UI_Main_Money::DollarText(items->Dollar());
    ui.m_strShownHeart = UI_Main_Money::HeartText(items->Heart());
  }
}

void ScreenSet::StoryMode(UIManager& ui, bool on) {
  UI_Main* main = ui.UI_MAIN();
  // The book first: closing it brings back the heads-up display, which story mode may then hide.
  if (main) main->TurnOff_Note();
  if (ui.m_UIMoney) ui.m_UIMoney->gameObject()->SetActive(on);
  if (!main) return;
  if (main->m_btnAchive) main->m_btnAchive->SetActive(on);
  main->Set_StoryMode_UI(on);
}

void ScreenSet::ShowMain(UIManager& ui, bool shown) {
  if (ui.m_mainUI) ui.m_mainUI->gameObject()->SetActive(shown);
}

void ScreenSet::TurnOffScreens(UIManager& ui) {
  PopupManager::instance()->OnClick_RightBox();
  StoreManager::instance()->Close_AllShopUI();
  if (UI_Main* main = ui.UI_MAIN()) {
    main->TurnOff_Note();
    main->TurnOff_Option();
    main->TurnOff_Adventure();
  }
}

NewIcon* ScreenSet::ShopMark(UIManager& ui) { return ui.m_mainUI ? MarkUnder(ui.m_mainUI->m_btnSpecial) : nullptr; }

NewIcon* ScreenSet::NoteButtonMark(UIManager& ui) { return ui.m_mainUI ? MarkUnder(ui.m_mainUI->m_btnNote) : nullptr; }

NewIcon* ScreenSet::TabMark(UIManager& ui, BookType tab) {
  if (!ui.m_mainUI || !ui.m_mainUI->m_noteUI) return nullptr;
  UI_Book* book = ui.m_mainUI->m_noteUI->GetComponentInChildren<UI_Book>(true);
  return book ? MarkUnder(book->m_buttons[Index(tab)]) : nullptr;
}

}  // namespace game
