#pragma once
// One achievement: its texts and reward from the table, and the saved Level.
#include <string>
#include <vector>

class ArchievementClass {
 public:
  std::string key;
  std::vector<std::string> tempStrings;
  std::string Reward;  // a Data_Set name for the "Hero" achievements, else a reward text
  double Value = 0;
  std::string temp;    // displayed name
  int Level = 0;

  template <class Visitor>
  void ForEachSavedField(Visitor&& v) {
    v("Level", Level);
  }
};
