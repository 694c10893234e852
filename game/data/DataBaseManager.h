// The read side of the shared data tables about customers, their stories and chats, cut-scenes,
// adventures and the after-harvest processes: read once at creation in the current language,
// answered from memory in table order.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/LanguageManager.h"
#include "game/core/Singleton.h"
#include "game/data/AdventureData.h"
#include "game/data/CustomerInfoData.h"
#include "game/data/OrderedDict.h"
#include "game/data/StoryCommonData.h"
#include "game/data/webtoonData.h"

namespace game {

class BannerDatabaseController;

class DataBaseManager : public Singleton<DataBaseManager> {
 public:
  static constexpr const char* kTypeName = "DataBaseManager";

  // The speakers that own a customer table; the names are written into the tables' file names.
  enum class CUSTOMERS {
    questman = 0,
    customerCommon = 1,
    customer6 = 2,
    customer7 = 3,
    customer8 = 4,
    customer9 = 5,
    customer10 = 6,
    customer11 = 7,
    customer12 = 8,
    Animal_1 = 9,
    Animal_2 = 10,
    Animal_3 = 11,
    Animal_4 = 12,
  };
  static std::string Name(CUSTOMERS customer);

  // One line of a customer table.
  struct CustomerInfo {
    std::string m_strCode;
    std::string m_strSubInfo;
    std::string m_strKind;
    std::string m_strItemCode;
    std::string m_strAnimation;
    std::string m_strContext;
    std::string m_strButtonIcon;
    std::string m_strNote;
  };

  // One row of one post-process category.
  struct PostProcessInfo {
    int m_iItemCode = 0;
    std::string m_strCategory;
    std::string m_colTint;
    std::vector<int> m_Time;
    std::vector<int> m_iRewardCode;
    std::string m_strNote;
  };

  // Line number to line, for one item of one customer.
  using CustomerLines = OrderedDict<CustomerInfo>;
  // Item code to its lines.
  using CustomerTable = OrderedDict<CustomerLines>;
  // Row key to row, for one chapter.
  using StoryChapter = OrderedDict<StoryCommonData>;
  // Chapter to its rows.
  using StoryTable = OrderedDict<StoryChapter>;

  // Runs the creation sequence.
  void Awake() override;

  // ---- loaders: each false, with an error in the log, when the creation sequence must stop ----
  bool GetCustomersDataFromJson(LanguageManager::Language _language);
  bool GetCustomerDataFromJson(CustomerTable& _dict, CUSTOMERS _customer);
  // Numbers the lines of every item "1" to "n" unless their own numbers already lie in that range.
  void Check_CustomerData(CustomerTable& _dict);
  bool GetCustomerStoryDataFromJson(LanguageManager::Language _language);
  bool GetCustomerStoryDataFromJson(StoryTable& _dict, CUSTOMERS _customer, LanguageManager::Language _language);
  // A chat table that cannot be read is skipped.
  bool GetCustomerChatDataFromJson(StoryTable& _dict, CUSTOMERS _customer, LanguageManager::Language _language);
  bool GetCustomerInfoDataFromJson(OrderedDict<CustomerInfoData>& _dict, LanguageManager::Language _language);
  bool GetWebtoonDataFromJson(OrderedDict<webtoonData>& _dict, LanguageManager::Language _language);
  bool GetHanaDataFromJson(OrderedDict<webtoonData>& _dict, LanguageManager::Language _language);
  // "Dry", "Plant", "Roasting" into their dictionaries.
  bool GetPostprocessDataFromJson();
  bool GetPostprocessData(OrderedDict<PostProcessInfo>& _dict, const std::string& _type);
  bool GetAdventureDataFromJson(OrderedDict<AdventureData>& _dict);

  // ---- customers ----
  // The viewable profile codes in table order, then "hana".
  std::vector<std::string> Get_Customers();
  // The customer's lines about an item, falling back to the common lines; an item no table has
  // gives an empty set of lines (logged), so a caller walking customers is not cut short.
  const CustomerLines& Get_CustomerInfo(const std::string& _customerName, const std::string& _itemName);
  std::vector<int> Get_CustomerTeaList(const std::string& _customerName);
  // Fails outright for a code the profile table lacks.
  CustomerInfoData& Get_CustomerInfoData(const std::string& _customer);

  // ---- stories and chats (a chapter the customer lacks fails outright) ----
  std::vector<std::string> Get_Chapters(const std::string& _customer);
  std::vector<std::string> Get_Chapters_Chat(const std::string& _customer);
  // The stored rows of a chapter; the empty set of rows for a name that reaches no story.
  const StoryChapter& Get_DataDict(const std::string& _customer, const std::string& _chapter);
  const StoryChapter& Get_DataDict_Chat(const std::string& _customer, const std::string& _chapter);
  std::string Get_ChapterName(const std::string& _customer, const std::string& _chapter);
  std::string Get_ChapterName_Chat(const std::string& _customer, const std::string& _chapter);
  // Requirement kind ("RequireStory", "RequireItem", "RequirePresent", or a Hana chapter) to its
  // entries ("name,count").
  OrderedDict<std::vector<std::string>> Get_RequireInfo(const std::string& _customer, const std::string& _chapter);
  OrderedDict<std::vector<std::string>> Get_RequireInfo_Chat(const std::string& _customer, const std::string& _chapter);
  // Item names the chapters ask for, each once; the two-argument forms give nothing for a chapter
  // the customer does not have.
  std::vector<std::string> Get_CustomerRequireItemList(const std::string& _customer);
  std::optional<std::vector<std::string>> Get_CustomerRequireItemList(const std::string& _customer,
                                                                      const std::string& _chapter);
  std::vector<std::string> Get_CustomerRequireItemList_Chat(const std::string& _customer);
  std::optional<std::vector<std::string>> Get_CustomerRequireItemList_Chat(const std::string& _customer,
                                                                           const std::string& _chapter);
  std::vector<std::string> Get_CustomerPresentItemList(const std::string& _customer);
  std::optional<std::vector<std::string>> Get_CustomerPresentItemList(const std::string& _customer,
                                                                      const std::string& _chapter);
  std::vector<std::string> Get_CustomerPresentItemList_Chat(const std::string& _customer);
  std::optional<std::vector<std::string>> Get_CustomerPresentItemList_Chat(const std::string& _customer,
                                                                           const std::string& _chapter);

  // ---- post-process and adventures (a code not stored fails outright) ----
  PostProcessInfo& Get_PlantInfo(int _itemCode);
  PostProcessInfo& Get_DryInfo(int _itemCode);
  PostProcessInfo& Get_RostingInfo(int _itemCode);
  std::vector<int> Get_PlantItemCode();
  std::vector<int> Get_DryItemCode();
  std::vector<int> Get_RoastingItemCode();
  AdventureData& Get_AdventureData(const std::string& _code);
  std::vector<std::string> Get_AdventureCodes();

  OrderedDict<webtoonData>& DIC_WEBTOON() { return m_webtoonStoryDataDict; }
  OrderedDict<webtoonData>& DIC_HANA() { return m_hanaStoryDict; }
  BannerDatabaseController* BannerDatabase() const { return m_bannerDatabaseController; }

  // The table at which the creation sequence stopped; empty when it ran to the end.
  const std::string& LoadStoppedAt() const { return m_loadStoppedAt; }

  OrderedDict<PostProcessInfo> m_postProcessDryDict;
  OrderedDict<PostProcessInfo> m_postProcessPlantDict;
  OrderedDict<PostProcessInfo> m_postProcessRoastingDict;
  CustomerTable m_costomerCommonDict;
  CustomerTable m_costomerDict6;
  CustomerTable m_costomerDict7;
  CustomerTable m_costomerDict8;
  CustomerTable m_costomerDict9;
  CustomerTable m_costomerDict10;
  CustomerTable m_costomerDict11;
  CustomerTable m_costomerDict12;
  CustomerTable m_costomerQuestmanDict;
  CustomerTable m_animalDict1;
  CustomerTable m_animalDict2;
  CustomerTable m_animalDict3;
  CustomerTable m_animalDict4;
  OrderedDict<AdventureData> m_adventureDataDict;
  OrderedDict<CustomerInfoData> m_customerInfoDataDict;
  StoryTable m_customerStoryDict6;
  StoryTable m_customerStoryDict7;
  StoryTable m_customerStoryDict8;
  StoryTable m_customerStoryDict9;
  StoryTable m_customerStoryDict10;
  StoryTable m_customerStoryDict11;
  StoryTable m_customerStoryDict12;
  StoryTable m_customerChatDict6;
  StoryTable m_customerChatDict7;
  StoryTable m_customerChatDict8;
  StoryTable m_customerChatDict9;
  StoryTable m_customerChatDict10;
  StoryTable m_customerChatDict11;
  StoryTable m_customerChatDict12;
  StoryTable m_animalStoryDict1;
  StoryTable m_animalStoryDict2;
  StoryTable m_animalStoryDict3;
  StoryTable m_animalStoryDict4;
  OrderedDict<webtoonData> m_hanaStoryDict;
  OrderedDict<webtoonData> m_webtoonStoryDataDict;
  BannerDatabaseController* m_bannerDatabaseController = nullptr;

 private:
  CustomerTable& CustomerDict(CUSTOMERS customer);
  // The story (or chat) table a name reaches, or null.
  StoryTable* StoryDictFor(const std::string& customer);
  StoryTable* ChatDictFor(const std::string& customer);
  // The rows of a chapter of a table; fails outright when the table lacks it.
  StoryChapter& ChapterOf(StoryTable& table, const std::string& customer, const std::string& chapter);
  bool LoadWebtoonTable(OrderedDict<webtoonData>& dict, const std::string& fileName);
  bool LoadStoryTable(StoryTable& dict, const std::string& fileName, bool required);
  OrderedDict<std::vector<std::string>> RequireInfoOf(const StoryChapter& rows);
  std::vector<std::string> ItemList(StoryTable* table, const std::vector<std::string>& chapters, bool present);
  // Stops the creation sequence at a table: logs it and remembers where.
  bool Stop(const std::string& table, const std::string& why);

  std::string m_loadStoppedAt;
  // Handed out where a query finds nothing; never filled.
  const StoryChapter m_noRows{};
  const CustomerLines m_noLines{};
  bool m_reloadingPostProcess = false;
};

}  // namespace game
