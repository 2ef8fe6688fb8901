#pragma once
// The store: products with a price and a currency code, and purchases that
// answer with success or failure. The local store takes its catalogue from the
// game at initialisation and asks the player to confirm each purchase on an
// in-game screen; nothing is charged.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/MainThreadQueue.h"
#include "services/ScreenPresenters.h"

namespace services {

enum class PurchaseFailureReason { NotInitialized, ProductUnavailable, ExistingPurchasePending, UserCancelled, PaymentDeclined };

struct PurchaseSuccess {
  std::string productId;
  std::string transactionId;
};

struct PurchaseFailure {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined;
  std::string message;
};

class Store {
 public:
  using SuccessCallback = std::function<void(const PurchaseSuccess&)>;
  using FailureCallback = std::function<void(const PurchaseFailure&)>;
  virtual ~Store() = default;

  // Makes the products purchasable; answers "" or the error.
  virtual void Initialize(std::vector<StoreProduct> catalogue, engine::LifeToken token,
                          std::function<void(const std::string& error)> done) = 0;
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
  // Exactly one of the two callbacks answers.
  virtual void Purchase(const std::string& productId, engine::LifeToken token, SuccessCallback onSuccess,
                        FailureCallback onFailure) = 0;
};

enum class PurchaseMode { Confirm, Decline, Failing };

class LocalStore final : public Store {
 public:
  // `currency` fills in products given without a currency code.
  LocalStore(engine::MainThreadQueue& queue, StoreConfirmPresenter& confirm, PurchaseMode mode, std::string currency);

  void Initialize(std::vector<StoreProduct> catalogue, engine::LifeToken token,
                  std::function<void(const std::string& error)> done) override;
  std::vector<StoreProduct> Products() const override { return catalogue_; }
  std::optional<StoreProduct> FindProduct(const std::string& id) const override;
  void Purchase(const std::string& productId, engine::LifeToken token, SuccessCallback onSuccess,
                FailureCallback onFailure) override;

  const std::vector<PurchaseSuccess>& CompletedPurchases() const { return completed_; }

 private:
  void Fail(engine::LifeToken token, FailureCallback onFailure, PurchaseFailure failure);

  engine::MainThreadQueue& queue_;
  StoreConfirmPresenter& confirm_;
  PurchaseMode mode_;
  std::string currency_;
  bool initialized_ = false;
  bool pending_ = false;
  int nextTransaction_ = 1;
  std::vector<StoreProduct> catalogue_;
  std::vector<PurchaseSuccess> completed_;
  // Guards answers of the confirmation screen that arrive after the store is gone.
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// Answers purchases from a script (success by default) for tests.
class FakeStore final : public Store {
 public:
  explicit FakeStore(engine::MainThreadQueue& queue) : queue_(queue) {}
  void Initialize(std::vector<StoreProduct> catalogue, engine::LifeToken token,
                  std::function<void(const std::string& error)> done) override;
  std::vector<StoreProduct> Products() const override { return catalogue_; }
  std::optional<StoreProduct> FindProduct(const std::string& id) const override;
  void Purchase(const std::string& productId, engine::LifeToken token, SuccessCallback onSuccess,
                FailureCallback onFailure) override;

  // The next purchase fails with this reason.
  void ScriptFailure(PurchaseFailureReason reason, std::string message = "") {
    failures_.push_back({std::move(message), reason});
  }
  const std::vector<std::string>& PurchaseRequests() const { return requests_; }

 private:
  engine::MainThreadQueue& queue_;
  std::vector<StoreProduct> catalogue_;
  std::deque<std::pair<std::string, PurchaseFailureReason>> failures_;
  std::vector<std::string> requests_;
};

}  // namespace services
