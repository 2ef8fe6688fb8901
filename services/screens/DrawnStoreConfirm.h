#pragma once
// The store's purchase confirmation drawn in the window: the product's title
// ("ServiceScreens/StoreConfirm/Title"), its price with the currency code
// (".../Price", "4.99 USD"), and the buttons ".../Buy" (answers true) and
// ".../Cancel" (answers false).
#include <string>

#include "services/ScreenPresenters.h"

namespace engine {
class World;
}

namespace services {

class DrawnStoreConfirm final : public StoreConfirmPresenter {
 public:
  explicit DrawnStoreConfirm(engine::World& world) : world_(world) {}
  void Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) override;

 private:
  engine::World& world_;
};

// "4.99 USD"; a whole price shows no decimals ("1200 KRW").
std::string PriceText(double price, const std::string& currencyCode);

}  // namespace services
