#pragma once
// A fresh game run for each test: every static of the core back to its start
// values, and tables given by the test as text.
#include <gtest/gtest.h>

#include <string_view>

#include "game/core/Base_Manager.h"
#include "game/core/CSVReader.h"
#include "game/core/P_Data.h"

class CoreFixture : public testing::Test {
 protected:
  void SetUp() override { Base_Manager::Reset_Run(); }
  void TearDown() override { Base_Manager::Reset_Run(); }

  static void SetTable(Data_Table& table, std::string_view csv) { table = CSVReader::Parse(csv); }
};
