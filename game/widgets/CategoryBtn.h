// A category tab of the item select lists, made per category from a template.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class CategoryBtn : public engine::Cloneable<CategoryBtn> {
 public:
  using Func = std::function<void(const std::string&, const std::string&)>;

  void RemapReferences(const engine::CloneMap& map) override;
  // Stores the category and callback, shows the icon and listens to the button on this object.
  void Initialize(const std::string& _subCategory, const std::string& _subInfo, const std::string& _imageName, Func _func);
  void OnClick();
  void Select_Button();
  void UnSelect_Button();

  std::string m_subCategory;
  std::string m_subInfo;
  Func m_func;
  engine::Ref<engine::Image> m_image;
};

}  // namespace game
