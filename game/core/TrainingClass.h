#pragma once
// One training slot: its two checks (-1 until bought) and the special node.
class TrainingClass {
 public:
  int valueCheckOne = -1;
  int valueCheckTwo = -1;
  bool Special = false;

  template <class Visitor>
  void ForEachSavedField(Visitor&& v) {
    v("valueCheckOne", valueCheckOne);
    v("valueCheckTwo", valueCheckTwo);
    v("Special", Special);
  }
};
