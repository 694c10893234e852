/*
 * Keeps a chosen index into options and mirrors it in the caption widgets. A click runs Show,
 * which builds a clear full-screen blocker and a list of button rows under the root canvas.
 * Picking a row sets the value and hides the list, while clicking the blocker only hides it. The
 * list is built from options at that moment and destroyed by Hide, so later changes to options
 * don't reach an open list.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The list sorts above every ordinary canvas, the blocker just below it.
constexpr int kListSortingOrder = 30000;

RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// The canvas the list opens on: the outermost canvas above the dropdown.
Transform* RootCanvasTransform(const Component* c) {
  // The walk goes on to the top and overwrites found, so the outermost canvas wins over nested
  // ones.
  Transform* found = nullptr;
  for (Transform* t = c->transform(); t; t = t->parent()) {
    if (t->gameObject()->GetComponent<Canvas>()) found = t;
  }
  return found ? found : c->transform()->root();
}
}  // namespace

// onValueChanged, list_ and blocker_ are left out, so a copy starts closed and without the
// original's listeners.
Dropdown::Dropdown(const Dropdown& o)
    : Cloneable<Dropdown, Selectable>(o),
      IPointerClickHandler(o),
      options(o.options),
      captionText(o.captionText),
      captionImage(o.captionImage),
      itemHeight(o.itemHeight),
      itemFontSize(o.itemFontSize),
      listColor(o.listColor),
      itemColor(o.itemColor),
      selectedItemColor(o.selectedItemColor),
      itemTextColor(o.itemTextColor),
      value_(o.value_) {}

void Dropdown::Set(int v, bool notify) {
  int last = static_cast<int>(options.size()) - 1;
  // With three options, 7 becomes 2 and -1 becomes 0; with no options the value is 0.
  int next = last < 0 ? 0 : std::clamp(v, 0, last);
  // An unchanged value neither refreshes the caption nor raises the event.
  if (next == value_) return;
  value_ = next;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  const OptionData* data = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (Text* t = captionText.get()) t->text = data ? data->text : std::string();
  if (Image* img = captionImage.get()) {
    img->sprite = data ? data->image : nullptr;
    // An image without a sprite would paint a plain box, so it is switched off instead.
    img->setEnabled(img->sprite != nullptr);
  }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Written directly rather than through Set, so onValueChanged is not raised.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Start() {
  Selectable::Start();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The list and blocker hang under the root canvas, not under this object, so they would stay on
  // screen if not removed here.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  captionText = map.Map(captionText.get());
  captionImage = map.Map(captionImage.get());
  list_.reset();
  blocker_.reset();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  Show();
}

void Dropdown::Show() {
  if (!IsActive() || !IsInteractable() || IsExpanded()) return;
  auto* self = RectTransform::Of(transform());
  if (!self) return;
  Transform* root = RootCanvasTransform(this);
  // The listeners sit on objects outside the dropdown's own subtree, so they hold a Ref and test
  // it before each call instead of capturing this.
  Ref<Dropdown> ref = this;

  GameObject* blocker = GameObject::Create("Blocker", root, true);
  RectOf(blocker)->Stretch();
  auto* blockerCanvas = blocker->AddComponent<Canvas>();
  blockerCanvas->overrideSorting = true;
  blockerCanvas->sortingOrder = kListSortingOrder - 1;
  // With alpha 0 it is never drawn, but it is still collected for raycasts, so a click outside the
  // list lands on it.
  blocker->AddComponent<Image>()->color = Color{0, 0, 0, 0};
  blocker->AddComponent<Button>()->onClick.AddListener([ref] {
    if (ref) ref->Hide();
  });
  blocker_ = blocker;

  GameObject* list = GameObject::Create("Dropdown List", root, true);
  auto* canvas = list->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kListSortingOrder;
  list->AddComponent<Image>()->color = listColor;
  RectTransform* listRect = RectOf(list);
  Rect area = self->worldRect();
  float height = itemHeight * static_cast<float>(options.size());
  listRect->setAnchors({0, 0}, {0, 0});
  listRect->setSizeDelta({area.width, height});
  // Below the dropdown, unless that runs off the bottom of the screen: then above it.
  bool above = area.y - height < 0;
  // The pivot is the list edge that touches the dropdown. With five rows of 60 the list is 300
  // high; a dropdown whose bottom is at 200 would put it at -100, so it opens upwards from the top
  // edge.
  listRect->setPivot({0, above ? 0.0f : 1.0f});
  listRect->setPosition({area.x, above ? area.yMax() : area.y, 0});
  list_ = list;

  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    const OptionData& data = options[i];
    GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + data.text, list, true);
    RectTransform* itemRect = RectOf(item);
    itemRect->setAnchors({0, 1}, {1, 1});
    itemRect->setPivot({0.5f, 1});
    itemRect->setSizeDelta({0, itemHeight});
    // Rows hang from the list's top edge: at a height of 60, row 2 sits at -120.
    itemRect->setAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
    auto* background = item->AddComponent<Image>();
    background->color = i == value_ ? selectedItemColor : itemColor;
    auto* button = item->AddComponent<Button>();
    button->targetGraphic = background;
    button->onClick.AddListener([ref, i] {
      if (ref) ref->OnSelectItem(i);
    });
    float textLeft = 20.0f;
    if (data.image) {
      GameObject* icon = GameObject::Create("Item Image", item, true);
      RectTransform* iconRect = RectOf(icon);
      iconRect->setAnchors({0, 0}, {0, 1});
      iconRect->setPivot({0, 0.5f});
      // The anchors stretch the icon over the row's height, so -10 leaves 5 above and below; the
      // width matches, which keeps it square.
      iconRect->setSizeDelta({itemHeight - 10.0f, -10.0f});
      iconRect->setAnchoredPosition({10.0f, 0});
      auto* img = icon->AddComponent<Image>();
      img->sprite = data.image;
      // The icon and label take no raycasts, so a click on them reaches the row's own background.
      img->raycastTarget = false;
      // At a row height of 60 the icon spans 10 to 60, and the label moves from 20 to 80.
      textLeft += itemHeight;
    }
    GameObject* label = GameObject::Create("Item Label", item, true);
    RectOf(label)->Stretch(textLeft, 20.0f, 0, 0);
    auto* text = label->AddComponent<Text>();
    text->text = data.text;
    text->fontSize = itemFontSize;
    text->color = itemTextColor;
    text->alignment = TextAnchor::MiddleLeft;
    text->raycastTarget = false;
  }
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) GameObject::Destroy(l);
  if (GameObject* b = blocker_.get()) GameObject::Destroy(b);
  // Cleared at once, so a second Hide(), such as the one from OnDisable, finds nothing to destroy.
  list_.reset();
  blocker_.reset();
}

void Dropdown::OnSelectItem(int index) {
  setValue(index);
  Hide();
}

}  // namespace engine
