#include "game/hall/ServePrice.h"

namespace game {

namespace {

int Times(int price, float factor) { return static_cast<int>(static_cast<float>(price) * factor); }

}  // namespace

int ServePrice::Of(const Serve& serve) {
  using Feel = Hall_Customer::Feel;
  if (serve.isPresent) return 0;
  // The heart tea pleases whatever was ordered, and is paid as the order.
  int price = (serve.isHeartTea ? serve.orderedTeaPrice : serve.teaPrice) + 2 * serve.cupUsePrice;
  switch (serve.isHeartTea ? Feel::SATISFY : serve.feel) {
    case Feel::SATISFY:
      price = Times(price, 1.1f);
      break;
    case Feel::SMILE:
      break;
    case Feel::ANNOYING:
      price = Times(price, 0.9f);
      break;
    case Feel::ANGRY:
      price = Times(price, 0.6f);
      break;
  }
  if (!serve.isOrder && !serve.isHeartTea) price = Times(price, 0.5f);
  return price;
}

}  // namespace game
