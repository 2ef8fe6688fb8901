#include "services/ScreenPresenters.h"

namespace services {

void AutoLoginScreenPresenter::Show(const LoginScreenInfo& info,
                                    std::function<void(std::optional<LoginType>)> onAnswer) {
  ++shown_;
  lastInfo_ = info;
  std::optional<LoginType> choice;
  if (!info.loginTypes.empty()) choice = info.loginTypes.front();
  queue_.Post([onAnswer = std::move(onAnswer), choice] { onAnswer(choice); });
}

void AutoAdScreenPresenter::Show(double seconds, std::function<void(bool watchedToEnd)> onClosed) {
  ++shown_;
  RunAfterRealTime(queue_, clock_, seconds, [onClosed = std::move(onClosed)] { onClosed(true); });
}

void AutoStoreConfirmPresenter::Show(const StoreProduct&, std::function<void(bool confirmed)> onAnswer) {
  ++shown_;
  queue_.Post([onAnswer = std::move(onAnswer), confirm = confirm_] { onAnswer(confirm); });
}

}  // namespace services
