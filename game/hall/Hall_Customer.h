// One seat of the hall and the customer seated in it: walks in, waits with a patience timer and a
// mood, reacts to what it is served, leaves its cup on the coaster, and saves itself seat by seat so
// that customers survive a restart. How it looks, who arrives, the serves of teas and dolls and the
// story counts are worked out by helpers beside it; the methods here forward to them.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/core/Routine.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class Skin;
}  // namespace engine

namespace game {

class Area_Hall;
class Hall_Coster;
class Hall_CustomerArrival;
class Hall_CustomerDollServe;
class Hall_CustomerLooks;
class Hall_CustomerTeaServe;
class Item_InventorySlot;
class SoundResource;
class UI_Hall;

class Hall_Customer : public engine::Component {
 public:
  // Saved by name.
  enum class State { ENTER = 0, WAIT = 1, EAT = 2, TAKE = 3, OUT = 4, REJECT = 5, Happy = 6, Dirty = 7, Empty = 8, CLOSE = 9 };
  // The mood while waiting.
  enum class Feel { SATISFY = 0, SMILE = 1, ANNOYING = 2, ANGRY = 3 };
  // The skeleton's animation names.
  enum class ANIMATION {
    idle = 0, idle_happy, idle_happy2, idle_angry, drink, drink_angry, drink_happy, drink_happy2, putdown, putup,
    walk, exit, Groomy_idle, Groomy_idle_happy, Groomy_idle_angry, Groomy_drink, Groomy_drink_angry,
    Groomy_drink_happy, Groomy_putdown, Groomy_putup, Groomy_walk, Groomy_exit,
  };
  // The reaction to a serve; its name is the row of the customer's line table.
  enum class Menu_Check {
    Good_tea = 0, Happy_tea, Miss_Tea, Miss_Ice, Miss_Hot, Miss_Non, Miss_Nothing, Miss_doll, Good_doll, Happy_doll,
    Present, SpecialPresent, Sick,
  };
  // What an arriving customer orders.
  enum class Order { TEA = 0, DOLL = 1, BOTH = 2 };

  static std::string Name(State state);
  // None for a name no state has.
  static std::optional<State> StateFromName(const std::string& name);
  static std::string Name(Feel feel);
  static std::string Name(ANIMATION animation);
  static std::string Name(Menu_Check check);
  // Whether an animation of that name loops when played at once, and when queued.
  static bool LoopsWhenPlayed(const std::string& name);
  static bool LoopsWhenQueued(const std::string& name);
  // The mood for a timer and a patience, outside fever.
  static Feel FeelFor(float timeLeft, float patience);
  // How long a customer waits for an order: the patience, and in the player's first hour (until the
  // main quest of its end is done) long enough for a second drink to be made after another one.
  float Patience() const;
  static constexpr float m_fNewcomerPatience = 90.0f;
  static constexpr const char* kFirstHourLastQuest = "MQuest_0019";

  // Builds a seat under the parent: the seat object (this component, its skeleton, mood bubble,
  // soul marker, chapter ribbon, sound and touch box) and, beside it, its coaster.
  static Hall_Customer* Create_Seat(engine::GameObject* parent, int seatIndex);

  // Patience in Japanese; the mood sprites.
  void Awake() override;
  // The dishes code and the kitchen.
  void Start() override;
  void Update() override;
  // The release of a touch on the customer.
  void OnMouseUp() override;
  // The seat is saved as the game quits.
  void OnApplicationQuit() override;

  // At hall creation: finds the skeleton, binds the coaster, clears the story and empties the seat.
  void Initialize(Area_Hall* hall, UI_Hall* hallScreen, int seatIndex);
  void Change_State(State state);
  void Save_Customer();
  // Restores the seat from its saved record.
  void Load_Customer();
  void Set_Empty();
  // The player reopens or closes the seat.
  void Set_Open();
  void Set_Close();
  // ENTER or WAIT, and neither a quest nor a story customer.
  bool CanRecive_Order() const;
  // A waiting customer with a served tea goes Dirty (tutorial use).
  void CheckAndChangeDirty_forTuto();

  // ---- arrival and orders ----
  // Sets up an arriving customer at this seat: a ribbon (story or chat) customer, a quest owner, or
  // an ordinary customer who orders a tea, a shelf doll or both and may carry a soul.
  void Customer_Initialize();
  // The kind the next customer takes instead of the hall's draw; -1 lets the draw decide.
  int m_iNextKind = -1;
  // A tea the customer can order from what the kitchen can make; "Water_1" after 51 misses.
  int Get_Menu(const std::string& customerName);
  // A sellable shelf doll no seat has ordered, drawn uniformly; empty when none is left.
  std::string Get_DollKey();
  // The soul roll of an ordinary customer.
  void Spawn_Soul();
  // Shows the chapter ribbon: yellow with the chapter's name, green with the chat text for chats.
  void Open_ChapterRibbon(const std::string& chapter, bool isChat);
  // Makes this seat the owner of a main ("Main") or repeat ("Repeat") quest, when it may be offered.
  void Init_Quest(const std::string& questCode, const std::string& kind);
  void CustomerInit_Quest(const std::string& questCode);
  // The New Year mileage event runs.
  static bool IsNewYear();
  // The name in lower case contains "animal".
  static bool IsAnimal(const std::string& customerName);

  // ---- serving ----
  // Offers the tray slot's tea; true when the customer took it (the tray selection then ends).
  bool Customer_Tea_Get(Item_InventorySlot* slot);
  // The serve of a tea; false when refused. Fixes the price the coaster pays, counts the serve,
  // shows the cup in hand and the reaction chat, and starts the drink.
  bool Serve_Menu(int cupCode, int teaCode, bool isOrder, bool isPresent);
  // Shows the customer's line for the reaction as a chat over its head; a reaction the line tables
  // do not know shows no chat.
  void Init_ReactChatBox(Menu_Check check);
  // A floating amount over the customer's head, raised by the offset.
  void Instantiate_Toast(const std::string& type, int amount, float heightOffset);
  // The event mileage reward while a mileage event runs.
  void Get_Mileage();
  // The present teas the tea book records.
  static bool Is_PresentNoteTea(const std::string& variableName);

  // ---- dolls, presents and rejected orders ----
  // Offers the tray slot's doll: the ordered doll is paid at once, another doll is taken unpaid, and
  // a customer who ordered none takes it as a present; true when the offer was handled.
  bool Customer_Doll_Get(Item_InventorySlot* slot);
  // The bill popup's sale of the ordered shelf doll.
  bool Customer_Doll_Get();
  // Takes the ordered doll from its shelf (no argument) or the given doll from the tray.
  bool Serve_Doll();
  bool Serve_Doll(const SaveManager::SaveDollInfo& doll);
  bool Present_Doll(const SaveManager::SaveDollInfo& doll);
  // A special doll's payment: gold now, a heart 0.4 seconds later.
  void Get_SpecialDollPrice();
  // The bill popup rejects the doll order (true) or the tea order.
  void Reject_Something(bool isDoll);

  // ---- story requirement and present counts ----
  // Records a delivery the customer's story ("" key) or chat ("Chat") chapters require.
  void Set_RequiretInfo(const std::string& itemName, const std::string& key);
  // Records a present the customer's story or chat chapters ask for.
  void Set_PresentInfo(const std::string& itemName, const std::string& key);
  // Adds 1 to the item's count under the customer's name followed by the suffix.
  void Save_CustomerItemInfo(const std::string& itemName, const std::string& suffix);

  // ---- animations and skins ----
  void Set_Animation(ANIMATION animation);
  void Set_Animation(const std::string& name);
  void Add_Animation(ANIMATION animation);
  void Add_Animation(const std::string& name);
  // The gloomy fallback: a "Groomy_" name the skeleton lacks loses the prefix (and a trailing
  // "2" form its last character).
  std::string Set_AnimName(const std::string& name) const;
  // Animal costume for kinds Animal_1 to Animal_3 when owned; answers the skin worn.
  std::string Change_AnimalSkin(const std::string& skinName);
  // The season skin, then the animal costume.
  void Change_Skin_immediately();
  void Change_Skin() {}
  // Wears the cup and tea of the serve in hand.
  void Set_CupSkin(int cupCode, int teaCode);
  // Before a story scene uses the seat.
  void Init_forStory();
  // Shows a story character with an animation, holding an item when the name is a catalogue item.
  void Set_Customer_forStory(const std::string& characterName, const std::string& animationName,
                             const std::string& itemName);
  // (0, the head's screen height, 0); 200 without a head bone or camera.
  engine::Vector3 Get_Pos() const;
  // The skin the skeleton wears now; empty without a skeleton.
  std::string CurrentSkinName() const;
  // The animation playing on track 0; empty when none.
  std::string CurrentAnimation() const;

  // ---- properties ----
  int MENUCODE() const { return m_iMenuCode; }
  const std::string& DOLLCODE() const { return m_strDollCode; }
  State STATE() const { return m_eState; }
  // Writes the state without a transition.
  void STATE(State state) { m_eState = state; }
  int CUSTOMER_KIND() const { return m_iCustomerKind; }
  bool EMPTY() const { return m_eState == State::Empty; }
  State GetCurrentState() const { return m_eState; }
  bool IsQuest() const { return m_isQuest; }
  void IsQuest(bool on) { m_isQuest = on; }
  bool IsStory() const { return m_isStory; }
  void IsStory(bool on) { m_isStory = on; }
  bool IsDoingStory() const { return m_isStory_ing; }
  void IsDoingStory(bool on) { m_isStory_ing = on; }
  // The customer's name: the resource name of its kind ("Customer3", "Animal_1").
  std::string CustomerName() const;
  // The catalogue item of a code; none for a code below 1 (no tea, no cup, no order).
  static ItemManager::ItemInfo* CatalogueItem(int code);

  // ---- fields ----
  engine::Ref<UI_Hall> m_UI_Hall;
  engine::Ref<Area_Hall> m_area_Hall;
  int m_iIndexNum = 0;
  engine::Ref<Hall_Coster> m_coster;
  engine::Ref<engine::SkeletonAnimation> m_skeletonAnimation;
  engine::Ref<SoundResource> m_sound;
  engine::Ref<engine::GameObject> m_kitchen;

  State m_eState = State::Empty;
  float m_fTimeDelta = 0.0f;
  int m_iCustomerKind = 0;
  int m_iMenuCode = -1;
  std::string m_strDollCode;
  std::string m_strDollName;
  int m_iCupCode = -1;
  int m_iTeaCode = -1;
  int m_iMenuPrice = 0;
  std::vector<int> m_iDollCodes = std::vector<int>(10, 0);
  int m_iDishesCode = 0;
  float m_fOrderTimeOne = 60.0f;
  // The wait of the order being waited for now: the patience and, for a newcomer, the extra time.
  float m_fPatience = 60.0f;

  Feel m_eFeel = Feel::SATISFY;
  std::vector<std::string> m_sprFeel;
  engine::Ref<engine::GameObject> m_feelbase;
  engine::Ref<engine::SpriteRenderer> m_spriteFeel;
  Menu_Check m_eMenuCheck = Menu_Check::Good_tea;

  bool m_isTakeReaction = false;
  float m_fTakeTime = 0.0f;
  bool m_isGetMenu = false;
  bool m_isGetDoll = false;
  bool m_isRightDoll = false;
  bool m_isTakePresent = false;

  bool m_isQuest = false;
  bool m_isStory = false;
  bool m_isChat = false;
  bool m_isStory_ing = false;
  std::string m_chapterName;
  bool m_isOol = false;
  engine::Ref<engine::GameObject> m_ool;
  // Soul chance in percent; 20 for good once a mileage event has run.
  int m_spawnOol = 8;
  engine::Ref<engine::GameObject> m_storyStartButton;
  std::string m_prevName;
  std::string m_prevAnim;
  // The last reaction line shown over the head, until the chat bubbles are built.
  std::string m_strReactChat;

  float m_fSaveTime = 3.0f;
  // Initialize has run: the seat index is the hall's.
  bool m_isInit = false;
  static constexpr float m_fMaxSaveTime = 3.0f;
  static constexpr float m_fEnterTime = 1.5f;
  static constexpr float m_fOutTime = 3.0f;
  static constexpr float m_fHeartTime = 0.8f;
  static constexpr float m_fSmileTime = 0.6f;
  static constexpr float m_fAnnoyingTime = 0.45f;
  static constexpr float m_fAngryTime = 0.0f;
  // Bounds of the order roll, the daily-quest tea roll and the heart chance, in percent.
  static constexpr int m_orderDoll = 70;
  static constexpr int m_orderBoth = 90;
  static constexpr int m_dailyQuestOrder = 15;
  static constexpr int m_getHeart = 10;

 private:
  friend class Hall_CustomerArrival;
  friend class Hall_CustomerDollServe;
  friend class Hall_CustomerTeaServe;
  friend class Tuto_HallCustomer;

  Hall_CustomerLooks Looks();
  Hall_CustomerLooks Looks() const;
  void Update_Wait();
  void Set_Feel(Feel feel);
  void Place_FeelBubble();
  void Show_Feel(bool on);
  // Loads the kind's skeleton (a named character's for stories) and builds it.
  void Load_Skeleton(const std::string& customerName);
  // Season skin, when a season runs.
  void Apply_SeasonSkin();
  // "custom skin" built from a base skin with the cup slots remapped to these sprites.
  void Wear_CupSkin(const std::string& baseSkin, const std::string& cupSprite, const std::string& teaSprite,
                    const std::string& tailSprite);
  void Clear_Animations();
  void Stop_Sound();
  bool IsFever() const;
  void Gauge_Up(int units);
  void Gauge_Down(int units);
  std::string LowerName() const;
  engine::Routine Effect_Tick();
  // One heart, shown floating over the customer.
  void Give_Heart(float heightOffset);
  void End_TraySelection();
  // The hall screen of this customer (none outside "Main").
  UI_Hall* HallScreen() const;
  // A leaving customer takes its order card with it.
  void Close_BillPopup();
};

}  // namespace game
