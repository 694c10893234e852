/*
 * Forwards a tap as this star's index to its popup, if set.
 */
#include "game/popup/Popup_Rating_Star.h"

#include "game/popup/Popup_Rating.h"

namespace game {

void Popup_Rating_Star::OnClick_Star() {
  if (m_rating) m_rating->Set_Rating(m_index);
}

}  // namespace game
