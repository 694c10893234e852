/*
 * Builds one object tree under the given parent and wires each tool's references by hand, since
 * the tools do not search for their own widgets. The frame-rate label, the test panel and the item
 * editor hang under one layer root. Only structure and references are set here: the tools fold,
 * fill and hide themselves in their own Start methods. The references therefore have to be in
 * place before those run.
 */
#include "game/testmode/TestModeLayout.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/testmode/DebugSymbol.h"
#include "game/testmode/Test_CustomerEnter.h"
#include "game/testmode/Test_DisplayFPS.h"
#include "game/testmode/Test_OpenAllArea.h"
#include "game/testmode/Test_SetCustomer.h"
#include "game/testmode/UI_Item_Editor.h"
#include "game/testmode/UI_Test.h"

namespace game {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

// The test tools read this label's active state as their fold state, so each tool needs a title of
// its own.
engine::Text* Title(GameObject* parent, const char* label) {
  return UiBuilder::CreateText(parent, "Title", label, 30, TextAnchor::MiddleLeft, {400.0f, 60.0f});
}

// Makes a white box with a text inside it and lets the input field write to that text. The text is
// 40 narrower and 10 lower than the box, which keeps typed characters off the edges. The position
// is an offset from the parent's centre.
engine::InputField* Field(GameObject* parent, const char* name, Vector2 at) {
  engine::Image* box = UiBuilder::CreateImage(parent, name, engine::Color::white(), {600.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(box), {0.5f, 0.5f}, at);
  engine::Text* text = UiBuilder::CreateText(box->gameObject(), "Text", "", 36, TextAnchor::MiddleLeft, {560.0f, 80.0f});
  auto* field = box->gameObject()->AddComponent<engine::InputField>();
  field->textComponent = text;
  return field;
}

}  // namespace

UI_Item_Editor* TestModeLayout::Build(GameObject* parent) {
  GameObject* root = UiBuilder::CreateLayer(parent, "TestMode", 45);
  GameObject::Create("DebugSymbol", root)->AddComponent<DebugSymbol>();
  engine::Text* fps = UiBuilder::CreateText(root, "FPS", "", 28, TextAnchor::UpperLeft, {400.0f, 50.0f});
  // The component sits on the label's own object, so destroying that object removes the reading
  // and its updater together.
  fps->gameObject()->AddComponent<Test_DisplayFPS>()->m_tesxt = fps;

  // The three tools must stay children of this panel: UI_Test finds two of them by searching its
  // children, and destroying the panel takes them all along.
  GameObject* panel = UiBuilder::CreateRect(root, "UI_Test", {500.0f, 600.0f})->gameObject();
  panel->AddComponent<UI_Test>();
  auto* enter = UiBuilder::CreateRect(panel, "CustomerEnter", {500.0f, 150.0f})->gameObject()->AddComponent<Test_CustomerEnter>();
  enter->m_title = Title(enter->gameObject(), "Fast");
  // The body holds both switch pictures, so folding it hides them whichever of the two is active.
  enter->m_imageParent = UiBuilder::CreateRect(enter->gameObject(), "Body", {500.0f, 90.0f})->gameObject();
  enter->m_on = UiBuilder::CreateRect(enter->m_imageParent.get(), "On", {90.0f, 90.0f})->gameObject();
  enter->m_off = UiBuilder::CreateRect(enter->m_imageParent.get(), "Off", {90.0f, 90.0f})->gameObject();
  auto* open = UiBuilder::CreateRect(panel, "OpenAllArea", {500.0f, 150.0f})->gameObject()->AddComponent<Test_OpenAllArea>();
  open->m_title = Title(open->gameObject(), "Open");
  open->m_imageParent = UiBuilder::CreateRect(open->gameObject(), "Body", {500.0f, 90.0f})->gameObject();
  auto* choose = UiBuilder::CreateRect(panel, "SetCustomer", {500.0f, 150.0f})->gameObject()->AddComponent<Test_SetCustomer>();
  choose->m_title = Title(choose->gameObject(), "Customer");
  // The dropdown gets no entries here; Test_SetCustomer fills it when it starts.
  choose->m_dropdown = UiBuilder::CreateRect(choose->gameObject(), "Dropdown", {400.0f, 80.0f})->gameObject()->AddComponent<engine::Dropdown>();

  engine::Image* editorImage = UiBuilder::CreatePanel(root, "UI_Item_Editor", {800.0f, 700.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.95f});
  GameObject* editorObject = editorImage->gameObject();
  auto* editor = editorObject->AddComponent<UI_Item_Editor>();
  // The notice belongs to the editor itself and not to one of its pages, so it stays in place when
  // the pages swap.
  editor->m_textNotice = UiBuilder::CreateText(editorObject, "Notice", "", 34, TextAnchor::MiddleCenter, {760.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(editor->m_textNotice.get()), {0.5f, 1.0f}, {0.0f, -60.0f});
  // Both pages have the same size and share the same spot, so just one should be active at a time;
  // the editor switches them.
  editor->m_passMode = UiBuilder::CreateRect(editorObject, "PassMode", {800.0f, 500.0f})->gameObject();
  editor->m_textPass = Field(editor->m_passMode.get(), "Pass", {0.0f, 60.0f});
  editor->m_btnPass = UiBuilder::CreateButton(editor->m_passMode.get(), "BtnPass", "OK", {240.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(editor->m_btnPass.get()), {0.5f, 0.5f}, {0.0f, -90.0f});
  editor->m_editMode = UiBuilder::CreateRect(editorObject, "EditMode", {800.0f, 500.0f})->gameObject();
  // The two fields are 110 apart and 90 high, which leaves a gap of 20 between them.
  editor->m_textItem = Field(editor->m_editMode.get(), "Item", {0.0f, 120.0f});
  editor->m_textCount = Field(editor->m_editMode.get(), "Count", {0.0f, 10.0f});
  editor->m_btnConfirm = UiBuilder::CreateButton(editor->m_editMode.get(), "BtnConfirm", "OK", {240.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(editor->m_btnConfirm.get()), {0.5f, 0.5f}, {0.0f, -120.0f});
  return editor;
}

}  // namespace game
