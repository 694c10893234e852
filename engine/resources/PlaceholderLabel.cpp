/*
 * Holds one process-wide resolver that is asked first; without one, or without its answer, the
 * sprite's own label stands.
 */
#include "engine/resources/PlaceholderLabel.h"

#include <utility>

namespace engine {

namespace {

PlaceholderLabel::Resolver& Current() {
  static PlaceholderLabel::Resolver resolver;
  return resolver;
}

}  // namespace

void PlaceholderLabel::SetResolver(Resolver resolver) { Current() = std::move(resolver); }

std::string PlaceholderLabel::Of(const Sprite& sprite) {
  if (const Resolver& resolver = Current()) {
    // An empty string still counts as an answer and hides the label.
    if (std::optional<std::string> text = resolver(sprite)) return *text;
  }
  return sprite.label;
}

}  // namespace engine
