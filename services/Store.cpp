/*
 * Two stores that sell from a catalogue handed over at Initialize and post their answers to the
 * main-thread queue instead of calling back directly. LocalStore checks a request, shows the
 * confirmation screen and turns the player's choice into a success or failure; one pending flag
 * keeps it to a single open confirmation. FakeStore asks nobody: it answers from a queue of
 * scripted failures and succeeds once that is empty. LocalStore must be initialised before a
 * purchase, while FakeStore does not check.
 */
#include "services/Store.h"

#include "engine/Log.h"
#include "services/Delivery.h"

namespace services {

LocalStore::LocalStore(engine::MainThreadQueue& queue, StoreConfirmPresenter& confirm, PurchaseMode mode,
                       std::string currency)
    : queue_(queue), confirm_(confirm), mode_(mode), currency_(std::move(currency)) {}

void LocalStore::Initialize(std::vector<StoreProduct> catalogue, engine::LifeToken token,
                            std::function<void(const std::string& error)> done) {
  catalogue_ = std::move(catalogue);
  for (auto& product : catalogue_) {
    if (product.currencyCode.empty()) product.currencyCode = currency_;
  }
  initialized_ = true;
  PostGuarded(queue_, std::move(token), [done = std::move(done)] {
    if (done) done("");
  });
}

std::optional<StoreProduct> LocalStore::FindProduct(const std::string& id) const {
  for (const auto& product : catalogue_) {
    if (product.id == id) return product;
  }
  return std::nullopt;
}

// Every failing path of Purchase ends here, so a failure is logged even when the callback is
// empty.
void LocalStore::Fail(engine::LifeToken token, FailureCallback onFailure, PurchaseFailure failure) {
  engine::Debug::LogWarning("Purchase of " + failure.productId + " failed: " + failure.message);
  PostGuarded(queue_, std::move(token), [onFailure = std::move(onFailure), failure] {
    if (onFailure) onFailure(failure);
  });
}

// The checks run in a fixed order, so an unknown id asked for during an open confirmation reports
// ProductUnavailable, not ExistingPurchasePending.
void LocalStore::Purchase(const std::string& productId, engine::LifeToken token, SuccessCallback onSuccess,
                          FailureCallback onFailure) {
  if (!initialized_) {
    return Fail(std::move(token), std::move(onFailure),
                {productId, PurchaseFailureReason::NotInitialized, "the store is not initialised"});
  }
  auto product = FindProduct(productId);
  if (!product) {
    return Fail(std::move(token), std::move(onFailure),
                {productId, PurchaseFailureReason::ProductUnavailable, "no such product"});
  }
  if (pending_) {
    return Fail(std::move(token), std::move(onFailure),
                {productId, PurchaseFailureReason::ExistingPurchasePending, "another purchase is in progress"});
  }
  // Set before Show, because a presenter that answers at once clears the flag inside that call;
  // setting it afterwards would leave it stuck and block later purchases.
  pending_ = true;
  confirm_.Show(*product, engine::Guarded(life_, [this, productId, token, onSuccess, onFailure](bool confirmed) {
    pending_ = false;
    if (!confirmed) {
      return Fail(token, onFailure, {productId, PurchaseFailureReason::UserCancelled, "the player declined"});
    }
    if (mode_ == PurchaseMode::Failing) {
      return Fail(token, onFailure,
                  {productId, PurchaseFailureReason::PaymentDeclined, "the local store is set to failing"});
    }
    // The number advances only on success: a declined purchase followed by a confirmed one still
    // yields local-1.
    PurchaseSuccess success{productId, "local-" + std::to_string(nextTransaction_++)};
    completed_.push_back(success);
    PostGuarded(queue_, token, [onSuccess, success] {
      if (onSuccess) onSuccess(success);
    });
  }));
}

void FakeStore::Initialize(std::vector<StoreProduct> catalogue, engine::LifeToken token,
                           std::function<void(const std::string& error)> done) {
  catalogue_ = std::move(catalogue);
  PostGuarded(queue_, std::move(token), [done = std::move(done)] {
    if (done) done("");
  });
}

std::optional<StoreProduct> FakeStore::FindProduct(const std::string& id) const {
  for (const auto& product : catalogue_) {
    if (product.id == id) return product;
  }
  return std::nullopt;
}

void FakeStore::Purchase(const std::string& productId, engine::LifeToken token, SuccessCallback onSuccess,
                         FailureCallback onFailure) {
  // Recorded before the script is consulted, so requests that fail are listed too.
  requests_.push_back(productId);
  if (!failures_.empty()) {
    // ScriptFailure stores the message first and the reason second, hence the swapped order here.
    PurchaseFailure failure{productId, failures_.front().second, failures_.front().first};
    failures_.pop_front();
    PostGuarded(queue_, std::move(token), [onFailure = std::move(onFailure), failure] {
      if (onFailure) onFailure(failure);
    });
    return;
  }
  // Numbered by requests, not successes: one scripted failure and then a success gives fake-2.
  PurchaseSuccess success{productId, "fake-" + std::to_string(requests_.size())};
  PostGuarded(queue_, std::move(token), [onSuccess = std::move(onSuccess), success] {
    if (onSuccess) onSuccess(success);
  });
}

}  // namespace services
