/*
 * Runs a two-page form: CheckPass swaps the phrase page for the edit page, and Check_Edit turns
 * the two typed texts into an ItemManager call. Start prepares the form and must run first,
 * because it reads the phrase and binds the buttons. Each outcome of an edit is reported by a
 * toast.
 */
#include "game/testmode/UI_Item_Editor.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
#include "game/popup/PopupManager.h"

namespace game {

bool UI_Item_Editor::Pass_Matches(const std::string& typed, const std::string& pass) { return !pass.empty() && typed == pass; }

// "12" gives 12 and "-3" gives -3; "12a", " 12", "+5" and a number too large for int give nothing.
std::optional<int> UI_Item_Editor::Parse_Count(const std::string& text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [used, error] = std::from_chars(text.data(), end, value);
  // from_chars stops quietly at the first character it cannot use, so the end has to be compared
  // as well.
  if (error != std::errc() || used != end) return std::nullopt;
  return value;
}

void UI_Item_Editor::Start() {
  // A second run would bind the listeners again, and one click on confirm would then add the items
  // twice.
  if (m_isStarted) return;
  m_isStarted = true;
  // The phrase is read once here; a later change of the setting does not reach this editor.
  strPass = GameSettings::GetString(kPassSetting, "");
  gameObject()->SetActive(false);
  engine::Ref<UI_Item_Editor> self(this);
  if (m_btnPass) m_btnPass->onClick.AddListener([self] { if (self) self->CheckPass(); });
  if (m_btnConfirm) m_btnConfirm->onClick.AddListener([self] { if (self) self->Check_Edit(); });
  if (m_editMode) m_editMode->SetActive(false);
  if (m_passMode) m_passMode->SetActive(true);
}

void UI_Item_Editor::CheckPass() {
  if (!m_textPass || !Pass_Matches(m_textPass->text(), strPass)) return;
  if (m_editMode) m_editMode->SetActive(true);
  if (m_passMode) m_passMode->SetActive(false);
  if (m_textNotice) m_textNotice->text = PopupManager::instance()->GetOutputContext("Input Item variable name and count");
}

void UI_Item_Editor::Check_Edit() {
  PopupManager* popups = PopupManager::instance();
  ItemManager* items = ItemManager::instance();
  const std::string name = m_textItem ? m_textItem->text() : "";
  ItemManager::ItemInfo* info = items->Get_ItemInfo(name);
  const std::optional<int> count = Parse_Count(m_textCount ? m_textCount->text() : "");
  // The null test must come first, as the item code is read through info.
  if (!info || info->m_iItemCode < 0 || !count) {
    engine::Log::Info("UI_Item_Editor: nothing added for \"" + name + "\"");
    popups->Initiate_ToastPopup("Fail Add Item");
    return;
  }
  // ItemManager can still refuse the item, so success is reported only after this call.
  if (!items->Add_Item(info->m_iItemCode, *count)) {
    popups->Initiate_ToastPopup("Fail Add Item");
    return;
  }
  engine::Log::Info("UI_Item_Editor: added " + std::to_string(*count) + " " + name);
  popups->Initiate_ToastPopup("Success Add Item");
  UIManager::instance()->Refresh();
}

}  // namespace game
