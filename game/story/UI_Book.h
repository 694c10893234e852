// Stand-in until the collection book is built; then rewritten: the collection book screen.
// Until then: the collection book's tab buttons, each carrying a "new" badge among its children.
#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/BookType.h"

namespace game {

class UI_Book : public engine::Component {
 public:
  using BOOK_TYPE = BookType;

  // By BOOK_TYPE; any may be empty while the book is not laid out.
  std::array<engine::Ref<engine::GameObject>, 4> m_buttons;
};

}  // namespace game
