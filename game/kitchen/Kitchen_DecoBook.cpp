/*
 * Switches the book between its open and closed sprites; the flag behind IsOpen() changes even
 * when no picture holder is set.
 */
#include "game/kitchen/Kitchen_DecoBook.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace game {

void Kitchen_DecoBook::Open_Book() {
  m_isOpen = true;
  if (m_book) m_book->sprite = m_open;
  engine::Log::Info("Kitchen_DecoBook: open");
}

void Kitchen_DecoBook::Close_Book() {
  m_isOpen = false;
  if (m_book) m_book->sprite = m_off;
  engine::Log::Info("Kitchen_DecoBook: closed");
}

}  // namespace game
