/*
 * Serves a cup of tea to the customer of one hall seat, as the order, as a wrong tea or as a
 * present. Customer_Tea_Get decides from the tray slot which of the three it is, and Serve_Menu
 * prices it, moves the gauge, picks the skin and the reaction, changes the state, reports and
 * saves. The customer's menu code is needed up to the report and only then set to -1, which makes
 * a later tea a present. Teas not yet in the tea book can enter it on the way.
 */
#include "game/hall/Hall_CustomerTeaServe.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/hall/Hall_ServeReport.h"
#include "game/hall/Item_InventorySlot.h"
#include "game/hall/ServePrice.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/story/StoryManager.h"
#include "game/story/UI_Book.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

using Feel = Hall_Customer::Feel;
using Menu_Check = Hall_Customer::Menu_Check;
using State = Hall_Customer::State;

}  // namespace

bool Hall_CustomerTeaServe::Customer_Tea_Get(Item_InventorySlot* slot) {
  Hall_Customer& c = m_customer;
  if (!slot || c.m_eState != State::WAIT || c.m_isQuest || c.m_isStory) return false;
  // A slot without an item (a doll, or nothing) is no tea.
  if (slot->TEA_CODE() <= 0 || slot->TEA_CODE() == c.m_iDishesCode) return false;
  const bool isOrder = slot->TEA_CODE() == c.m_iMenuCode;
  // Without an open order any tea is a present, so isOrder and isPresent are not both true here;
  // both false means a wrong tea.
  const bool isPresent = c.m_iMenuCode < 1;
  if (!Serve_Menu(slot->CUP_CODE(), slot->TEA_CODE(), isOrder, isPresent)) return false;
  c.End_TraySelection();
  return true;
}

bool Hall_CustomerTeaServe::Serve_Menu(int cupCode, int teaCode, bool isOrder, bool isPresent) {
  Hall_Customer& c = m_customer;
  // Here true does not mean a tea was served: quest and story customers are passed over without
  // any change.
  if (c.m_isQuest || c.m_isStory) return true;
  // A present is refused after an earlier one, and also once there is a price, unless a doll order
  // is still open and no tea was served. With a price of 5, an open doll order and tea code 0 it
  // is accepted; with the order closed or a tea code of 7 it is not.
  if (isPresent && (c.m_isTakePresent || (c.m_iMenuPrice >= 1 && (c.m_strDollCode.empty() || c.m_iTeaCode > 0)))) return false;
  c.Show_Feel(false);
  c.m_iCupCode = cupCode;
  c.m_iTeaCode = teaCode;
  ItemManager::ItemInfo* tea = Hall_Customer::CatalogueItem(teaCode);
  ItemManager::ItemInfo* cup = Hall_Customer::CatalogueItem(cupCode);
  ItemManager::ItemInfo* ordered = Hall_Customer::CatalogueItem(c.m_iMenuCode);
  const std::string teaName = tea ? tea->m_strVariableName : std::string();
  const bool heartTea = !isPresent && teaName == "HeartTea_1";
  // The price is taken from the order, mood and isOrder as they stand before a heart tea changes
  // them below; the heart tea flag tells ServePrice about that case.
  c.m_iMenuPrice = ServePrice::Of({.teaPrice = tea ? tea->m_iPriceDollar : 0,
                                   .orderedTeaPrice = ordered ? ordered->m_iPriceDollar : 0,
                                   .cupUsePrice = cup ? cup->m_iUsePrice : 0,
                                   .feel = c.m_eFeel,
                                   .isOrder = isOrder,
                                   .isHeartTea = heartTea,
                                   .isPresent = isPresent});
  UI_Main* main = UIManager::instance()->UI_MAIN();
  Hall_ServeReport::Serve report{.teaName = teaName, .teaCode = teaCode, .at = c.transform(), .main = main};

  if (isPresent) {
    report.kind = Hall_ServeReport::Kind::PresentTea;
    c.Set_PresentInfo(teaName, "");
    c.Set_PresentInfo(teaName, "Chat");
    // A special tea raises the gauge by 2 in Present_SpecialTea and by 1 below, 3 in all, while
    // another tea raises it by 1.
    if (tea) report.clearedQuest = Present_SpecialTea(*tea);
    if (tea && Hall_Customer::Is_PresentNoteTea(teaName)) Add_TeaBook(teaCode, tea);
    c.m_fTimeDelta = c.m_fPatience;
    c.Gauge_Up(1);
  } else {
    if (heartTea) {
      // The heart tea pleases whatever was ordered, and takes the order's place.
      c.m_eFeel = Feel::SATISFY;
      c.m_iMenuCode = teaCode;
      isOrder = true;
    }
    // The ordered tea moves the gauge by +2, +1, +1 and -1 from SATISFY down to ANGRY, and mileage
    // comes with the first two. A tea that was not ordered leaves the switch without any change
    // and costs 1 below, whatever the mood.
    switch (c.m_eFeel) {
      case Feel::SATISFY:
        if (!isOrder) break;
        c.Gauge_Up(2);
        if (engine::Random::Range(0, 100) <= Hall_Customer::m_getHeart - 1 && !heartTea) {
          ItemManager* items = ItemManager::instance();
          items->Add_Item(items->Get_ItemInfo(std::string("Heart")), 1);
          if (main) main->Instantiate_Toast("Heart", 1);
        }
        c.Get_Mileage();
        break;
      case Feel::SMILE:
        if (!isOrder) break;
        c.Gauge_Up(1);
        c.Get_Mileage();
        break;
      case Feel::ANNOYING:
        if (isOrder) c.Gauge_Up(1);
        break;
      case Feel::ANGRY:
        if (isOrder) c.Gauge_Down(1);
        break;
    }
    report.kind = isOrder ? Hall_ServeReport::Kind::OrderedTea : Hall_ServeReport::Kind::OtherTea;
    report.feel = c.m_eFeel;
    if (!isOrder) {
      c.Gauge_Down(1);
    } else {
      c.Set_RequiretInfo(teaName, "");
      c.Set_RequiretInfo(teaName, "Chat");
      c.Set_RequiretInfo("음료", "Chat");
      // The book takes the recipe's own book code here, while a present enters under its tea code.
      if (Area_Kitchen* kitchen = Area_Kitchen::Get()) Add_TeaBook(kitchen->Get_Recipe_BookCode(teaCode), tea);
    }
  }
  c.Set_CupSkin(cupCode, teaCode);

  if (isPresent) {
    c.m_eMenuCheck = tea && tea->m_strSubCategory == "specialtea" ? Menu_Check::SpecialPresent : Menu_Check::Present;
  } else {
    // Reaction compares with the ordered tea, so it has to run while the menu code still holds it.
    c.m_eMenuCheck = Reaction(isOrder, tea);
  }
  c.Init_ReactChatBox(c.m_eMenuCheck);

  c.Change_State(State::EAT);
  if (main) main->Inventory_Select_Empty();
  // The order as the serve left it: a heart tea has taken the place of whatever was ordered.
  if (ItemManager::ItemInfo* left = Hall_Customer::CatalogueItem(c.m_iMenuCode)) report.orderName = left->m_strVariableName;
  Hall_ServeReport::Tell(report);
  if (TutorialManager::instance()->m_isTuto) c.Change_State(State::Dirty);
  c.m_iMenuCode = -1;
  // The consumed order and the price are on disk before anything else can happen.
  c.Save_Customer();
  engine::Log::Info("Hall: seat " + std::to_string(c.m_iIndexNum) + " served " + teaName + " for " +
                    std::to_string(c.m_iMenuPrice) + (isPresent ? " as a present" : isOrder ? "" : " (not the order)"));
  return true;
}

Menu_Check Hall_CustomerTeaServe::Reaction(bool isOrder, const ItemManager::ItemInfo* tea) const {
  if (isOrder) return m_customer.m_eFeel == Feel::SATISFY ? Menu_Check::Happy_tea : Menu_Check::Good_tea;
  // Two forms of one tea differ in the last two characters of their sprite names; the iced one ends in "2".
  ItemManager::ItemInfo* ordered = Hall_Customer::CatalogueItem(m_customer.m_iMenuCode);
  auto stem = [](const std::string& sprite) { return sprite.size() >= 2 ? sprite.substr(0, sprite.size() - 2) : std::string(); };
  const std::string orderedSprite = ordered ? ordered->m_strMainSpriteName : std::string();
  const std::string servedSprite = tea ? tea->m_strMainSpriteName : std::string();
  // "lemon_1" and "lemon_2" share the stem "lemon". If "lemon_2" was ordered and "lemon_1" came,
  // the answer is Miss_Ice, the other way round Miss_Hot, and different stems or an unknown tea
  // give Miss_Tea.
  if (!ordered || !tea || stem(orderedSprite) != stem(servedSprite)) return Menu_Check::Miss_Tea;
  return !orderedSprite.empty() && orderedSprite.back() == '2' ? Menu_Check::Miss_Ice : Menu_Check::Miss_Hot;
}

std::string Hall_CustomerTeaServe::Present_SpecialTea(const ItemManager::ItemInfo& tea) {
  struct Special {
    const char* teas[2];
    const char* quest;
    const char* hanaKind;
  };
  static constexpr std::array<Special, 3> kSpecials = {{
      {{"BraveTea_1", "BraveTea_2"}, "NQuest_0015", "presentHana_BraveTea"},
      {{"SincerityTea_1", "SincerityTea_2"}, "NQuest_0017", "presentHana_SincerityTea"},
      {{"SupportTea_1", "SupportTea_2"}, "NQuest_0016", "presentHana_SupportTea"},
  }};
  for (const Special& special : kSpecials) {
    if (tea.m_strVariableName != special.teas[0] && tea.m_strVariableName != special.teas[1]) continue;
    if (engine::Random::Range(0, 100) <= Hall_Customer::m_getHeart - 1) m_customer.Give_Heart(0.0f);
    m_customer.Gauge_Up(2);
    StoryManager* stories = StoryManager::instance();
    // The kind of tea is stored under chapter 7 whichever chapters open; each of chapters 7 to 10
    // that can be shown then gets its widget.
    stories->Set_HanaData("HanaStory_7_title", special.hanaKind);
    for (int n = 7; n <= 10; ++n) {
      const std::string chapter = "HanaStory_" + std::to_string(n) + "_title";
      if (!stories->CanDisplayStory("hana", chapter)) continue;
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Init_StoryWidget(chapter);
    }
    return special.quest;
  }
  // An ordinary tea matches no row and gives an empty quest code, with no heart, gauge or story
  // change.
  return {};
}

void Hall_CustomerTeaServe::Add_TeaBook(int bookCode, const ItemManager::ItemInfo* tea) {
  SaveManager* save = SaveManager::instance();
  if (bookCode < 1 || save->Book_Contain("Tea", bookCode)) return;
  // Saving comes before the popup, so a popup that fails costs only the notice and a log line; the
  // tea stays learned and is not announced again.
  save->Save_BookInfo("Tea", bookCode);
  engine::Log::Info("Hall: tea book learns " + std::to_string(bookCode));
  UIManager::instance()->SetActive_NewIcon_inNote(UI_Book::BOOK_TYPE::ITEM, true, bookCode);
  PopupManager* popups = PopupManager::instance();
  const std::string sprite = tea ? tea->m_strMainSpriteName : std::string();
  // The popup names and draws the tea by its item code; the book's own code is no item and would
  // show an unknown picture.
  const int shown = tea ? tea->m_iItemCode : bookCode;
  if (!popups->Initiate_GettingPopup(popups->GetOutputContext("system_0025"), "toast_0034", shown,
                                     PopupNotice::POPUP_TYPE::TEA, {"cup_back", "cup_top", sprite, "cup_0"})) {
    engine::Log::Warning("차 도감 에러");
  }
}

}  // namespace game
