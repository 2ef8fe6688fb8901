#pragma once
// One mail entry: what it gives, how much, and its two texts.
#include <string>

class PostData {
 public:
  enum class POSTSTATE { Gem, Hero, Relic, Coin };

  POSTSTATE state = POSTSTATE::Gem;
  int account = 0;
  std::string Title;
  std::string Explane;
};
