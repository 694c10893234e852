// Stand-in until the re-release sale is built; then rewritten: the re-release sale's screens.
// Until then: whether its screens are closed.
#pragma once
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class ReproductManager : public Singleton<ReproductManager> {
 public:
  static constexpr const char* kTypeName = "ReproductManager";

  // True when the list screen is missing, or hidden with the re-release screen hidden too.
  bool IsClose_ReproductUI() const;
  // Grants the re-release package of that name; false for a name the sale does not hold.
  // filled in by the re-release sale work
  bool Buy_Product(const std::string& name, bool checkCount);
  // filled in by the store item button work: the re-release packages by item variable name; until the
  // sale's tables are read, it holds none.
  const std::set<std::string>& PackageDict() const { return m_packageDict; }
  std::set<std::string> m_packageDict;

  // The running sale's code ("2501"), or "end" while none runs. filled in by the special shop work
  const std::string& CurrentPackageCode() const { return m_currentPackageCode; }
  std::string m_currentPackageCode = "end";

  // The re-release packages by sale window; END while no sale runs. filled in by the re-release sale work
  enum class PACKAGE_NAME { package_all_2501 = 0, package_all_2502 = 1, package_all_2503 = 2, package_all_2504 = 3, package_all_2505 = 4, END = 5 };
  PACKAGE_NAME m_currentPackageName = PACKAGE_NAME::END;
  // Shows the sale screen; recorded until it is built. filled in by the re-release sale work
  void Open_Reproduct();

  engine::Ref<engine::GameObject> m_listUI;
  engine::Ref<engine::GameObject> m_reproductUI;
};

}  // namespace game
