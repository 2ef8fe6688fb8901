/*
 * Drives the local store through its purchase outcomes: bought, cancelled, declined, unknown
 * product, not initialized and already pending. Buy and Stock wrap the callback calls and drain
 * the queue until an answer arrives, so the tests read as plain steps. The presenter stands in for
 * the player and answers without a screen.
 */
#include "services/Store.h"

#include <gtest/gtest.h>

#include "tests/services/QueueHelpers.h"

namespace services {
namespace {

// Keeps both callbacks' results apart, so a test can see that one was called and the other was
// not.
struct Outcome {
  std::optional<PurchaseSuccess> success;
  std::optional<PurchaseFailure> failure;
  bool Answered() const { return success || failure; }
};

Outcome Buy(engine::MainThreadQueue& queue, Store& store, const std::string& id) {
  Outcome outcome;
  store.Purchase(id, engine::ForeverToken(), [&](const PurchaseSuccess& s) { outcome.success = s; },
                 [&](const PurchaseFailure& f) { outcome.failure = f; });
  // The callbacks write into a local through references, so the answer must arrive before this
  // function returns.
  EXPECT_TRUE(services_test::DrainUntil(queue, [&] { return outcome.Answered(); }));
  return outcome;
}

// Must run before a purchase can succeed. An empty error text means success, and the empty
// currency of gem_01 lets the store's default show.
void Stock(engine::MainThreadQueue& queue, Store& store) {
  bool ready = false;
  store.Initialize({{"gem_01", 0.99, "", "Gems"}, {"month_p", 13.99, "KRW", "Monthly"}}, engine::ForeverToken(),
                   [&](const std::string& error) { ready = error.empty(); });
  ASSERT_TRUE(services_test::DrainUntil(queue, [&] { return ready; }));
}

TEST(LocalStore, ConfirmedPurchaseSucceedsWithThePlayersConsent) {
  engine::MainThreadQueue queue;
  AutoStoreConfirmPresenter confirm(queue);
  LocalStore store(queue, confirm, PurchaseMode::Confirm, "USD");
  // A purchase before Initialize is answered as a failure and does not reach the player, which is
  // why the shown count below is 1 and not 2.
  EXPECT_EQ(Buy(queue, store, "gem_01").failure->reason, PurchaseFailureReason::NotInitialized);
  Stock(queue, store);
  EXPECT_EQ(store.FindProduct("gem_01")->currencyCode, "USD");
  EXPECT_EQ(store.FindProduct("month_p")->currencyCode, "KRW");

  Outcome bought = Buy(queue, store, "gem_01");
  ASSERT_TRUE(bought.success.has_value());
  EXPECT_FALSE(bought.failure.has_value());
  EXPECT_EQ(bought.success->productId, "gem_01");
  EXPECT_EQ(confirm.ShownCount(), 1);
  EXPECT_EQ(store.CompletedPurchases().size(), 1u);
}

TEST(LocalStore, EveryFailureIsAnsweredOnceThroughTheFailureCallback) {
  engine::MainThreadQueue queue;
  AutoStoreConfirmPresenter decline(queue, false);
  LocalStore declining(queue, decline, PurchaseMode::Decline, "USD");
  Stock(queue, declining);
  EXPECT_EQ(Buy(queue, declining, "gem_01").failure->reason, PurchaseFailureReason::UserCancelled);
  // Product ids are case-sensitive: "Gem_01" is not "gem_01".
  EXPECT_EQ(Buy(queue, declining, "Gem_01").failure->reason, PurchaseFailureReason::ProductUnavailable);

  AutoStoreConfirmPresenter confirm(queue);
  LocalStore failing(queue, confirm, PurchaseMode::Failing, "USD");
  Stock(queue, failing);
  // The presenter would agree here, so the failure comes from the store's mode alone.
  EXPECT_EQ(Buy(queue, failing, "gem_01").failure->reason, PurchaseFailureReason::PaymentDeclined);

  // A second purchase while the first waits for the player is refused.
  LocalStore store(queue, confirm, PurchaseMode::Confirm, "USD");
  Stock(queue, store);
  Outcome first, second;
  store.Purchase("gem_01", engine::ForeverToken(), [&](auto& s) { first.success = s; }, [&](auto& f) { first.failure = f; });
  // Nothing is drained between the two calls, so the first purchase is still open when the second
  // arrives.
  store.Purchase("gem_01", engine::ForeverToken(), [&](auto& s) { second.success = s; }, [&](auto& f) { second.failure = f; });
  ASSERT_TRUE(services_test::DrainUntil(queue, [&] { return first.Answered() && second.Answered(); }));
  EXPECT_TRUE(first.success.has_value());
  EXPECT_EQ(second.failure->reason, PurchaseFailureReason::ExistingPurchasePending);
}

}  // namespace
}  // namespace services
