// The collection book's tabs, owned here so the screen registry can keep their badges without the book.
#pragma once

namespace game {

enum class BookType { ITEM = 0, DOLL = 1, CUSTOMER = 2, QUEST = 3, NONE = 4 };

}  // namespace game
