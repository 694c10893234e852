// Puts a doll's look on a doll view, for the widget cells that show dolls; the doll workshop knows how.
#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct SaveDollInfo;

class IDollLook {
 public:
  virtual ~IDollLook() = default;
  // A saved doll's full look: parts, threads and accessories.
  virtual void Dress(const SaveDollInfo& doll, engine::GameObject* view) = 0;
  // A plain doll from pattern names with their colour texts (none: each pattern's own tint).
  virtual void Dress(const std::vector<std::string>& patterns, const std::vector<std::string>& colours,
                     engine::GameObject* view) = 0;
  // A special doll's marks for its hit points (the repair mark too while they are low).
  virtual void Mark_Special(engine::GameObject* view, int hp) = 0;

  // The composition root registers the implementation at start (it must outlive every use);
  // nullptr takes it back.
  static void Set(IDollLook* look);
  // The registered one, else a neutral one that leaves the view as it is.
  static IDollLook& Get();
};

}  // namespace game
