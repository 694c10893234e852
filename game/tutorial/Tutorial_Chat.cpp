/*
 * Fills and shows one chat line, and hides it at a clearing unless its delay keeps it.
 * Init_TutoChat stores the delay that the next Clear_Chat uses up.
 */
#include "game/tutorial/Tutorial_Chat.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/TextUtil.h"
#include "game/popup/PopupCalls.h"

namespace game {

std::string Tutorial_Chat::SpeakerName(const std::string& character) {
  // Lowercased so that "Hana" and "hana" give the same name.
  const std::string who = TextUtil::ToLower(character);
  if (who == "hana") return PopupCalls::Text("tuto_name_hana");
  if (who == "questman") return PopupCalls::Text("questman");
  return PopupCalls::Text("tuto_name_tutoman");
}

void Tutorial_Chat::Init_TutoChat(const std::string& imageName, const std::string& context, const std::string& delay) {
  gameObject()->SetActive(true);
  if (m_headImage) m_headImage->text = SpeakerName(imageName);
  if (m_text) m_text->text = context;
  m_delay = delay;
}

void Tutorial_Chat::Clear_Chat(bool allClear) {
  // A delay of "0" is the table's way of writing none.
  const bool keep = !allClear && !m_delay.empty() && m_delay != "0";
  // Emptied only after keep is worked out, and even when the line stays, so the next clearing
  // finds no delay.
  m_delay.clear();
  if (!keep) gameObject()->SetActive(false);
}

}  // namespace game
