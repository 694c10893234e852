#include "game/mainscreen/UI_Main_Money.h"

#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"

namespace game {

std::string UI_Main_Money::DollarText(int hundredths) { return TextFormat::Money(hundredths); }

std::string UI_Main_Money::HeartText(int hearts) { return std::to_string(hearts); }

void UI_Main_Money::Refresh() {
  ItemManager* items = ItemManager::instance();
  m_strDollar = DollarText(items->Dollar());
  m_strHeart = HeartText(items->Heart());
  if (m_textDollar) m_textDollar->text = m_strDollar;
  if (m_textHeart) m_textHeart->text = m_strHeart;
}

}  // namespace game
