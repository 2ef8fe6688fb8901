#pragma once
// A hero's saved numbers on their own.
class Character_DB {
 public:
  int Count = 0;
  int Level = 0;
};
