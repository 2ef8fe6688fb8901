/*
 * Pins down how CSVReader turns text into rows of typed cells that are looked up by column name.
 * The first line names the columns. The tests give Parse a literal text and inspect the table,
 * except for the last one, which writes a file and goes through Read to find it by name under the
 * data folder.
 */
#include "game/core/CSVReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Paths.h"
#include "tests/support/TempDir.h"

namespace {

TEST(CSVReader, HeaderOnlyOrEmptyTextGivesEmptyTable) {
  EXPECT_TRUE(CSVReader::Parse("").empty());
  EXPECT_TRUE(CSVReader::Parse("Key,Value").empty());
  EXPECT_TRUE(CSVReader::Parse("Key,Value\n").empty());
}

TEST(CSVReader, QuotedFieldKeepsItsCommaAndLosesItsQuotes) {
  auto table = CSVReader::Parse("A,B,C\nword,\"one, two\",3\n");
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].Text("A"), "word");
  EXPECT_EQ(std::get<std::string>(*table[0].Find("B")), "one, two");
  EXPECT_EQ(std::get<int>(*table[0].Find("C")), 3);
}

TEST(CSVReader, FieldsBecomeIntsFloatsOrTexts) {
  // 15 becomes an int, but 1e3 becomes a float although its value is whole. The empty field under
  // E is present as an empty text, not missing.
  auto table = CSVReader::Parse("K,A,B,C,D,E,F\nx,1.5,15,1e3,word,,-7\n");
  ASSERT_EQ(table.size(), 1u);
  const auto& row = table[0];
  EXPECT_FLOAT_EQ(std::get<float>(*row.Find("A")), 1.5f);
  EXPECT_EQ(std::get<int>(*row.Find("B")), 15);
  EXPECT_FLOAT_EQ(std::get<float>(*row.Find("C")), 1000.0f);
  EXPECT_EQ(std::get<std::string>(*row.Find("D")), "word");
  EXPECT_EQ(std::get<std::string>(*row.Find("E")), "");
  EXPECT_EQ(std::get<int>(*row.Find("F")), -7);
}

TEST(CSVReader, NumberLikeWordsStayTexts) {
  // The C number functions accept these words as infinity and not-a-number, so a reader that
  // relied on them alone would turn such names into floats.
  auto table = CSVReader::Parse("K,A,B,C\nx,inf,nan,Infinity\n");
  ASSERT_EQ(table.size(), 1u);
  for (const char* column : {"A", "B", "C"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(*table[0].Find(column))) << column;
  }
}

TEST(CSVReader, BrBecomesLineFeedAndBackslashesAndEdgeQuotesGo) {
  // Field B holds two quotes, a, a backslash, b, two quotes, c and two quotes. The edge quotes and
  // the backslash go, while the inner pair stays as it is.
  auto table = CSVReader::Parse("K,A,B\nx,one<br>two,\"\"a\\b\"\"c\"\"\n");
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].Text("A"), "one\ntwo");
  EXPECT_EQ(table[0].Text("B"), "ab\"\"c");
}

TEST(CSVReader, EveryLineBreakFormSplitsTheSame) {
  for (const char* br : {"\r\n", "\n\r", "\n", "\r"}) {
    // A header and two rows, each closed by the break under test; the last break must not add a
    // third row.
    const std::string text = std::string("K,V") + br + "a,1" + br + "b,2" + br;
    auto table = CSVReader::Parse(text);
    ASSERT_EQ(table.size(), 2u) << "break " << testing::PrintToString(br);
    EXPECT_EQ(table[1].Text("K"), "b");
    EXPECT_EQ(table[1].Int("V"), 2);
  }
}

TEST(CSVReader, RowsWithEmptyFirstFieldAreSkippedAndShortRowsLackColumns) {
  // The blank line and ",1,2" have no first field and are skipped. "x,1" ends before column B, and
  // "y" loses the two fields that lie past the three columns.
  auto table = CSVReader::Parse("K,A,B\n\n,1,2\nx,1\ny,1,2,3,4\n");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].Text("K"), "x");
  EXPECT_FALSE(table[0].Has("B"));
  EXPECT_EQ(table[1].cells.size(), 3u);
}

TEST(CSVReader, LaterEqualColumnNameOverwritesEarlier) {
  auto table = CSVReader::Parse("K,A,A\nx,1,2\n");
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].Int("A"), 2);
}

TEST(CSVReader, ColumnNamesAreTakenAsTheyStand) {
  auto table = CSVReader::Parse("K, A ,\"B\"\nx,1,2\n");
  ASSERT_EQ(table.size(), 1u);
  EXPECT_TRUE(table[0].Has(" A "));
  EXPECT_TRUE(table[0].Has("\"B\""));
}

TEST(CSVReader, ReadsFromTheDataFolderAndMissingFileIsEmpty) {
  testing_support::TempDir dir("csv");
  std::filesystem::create_directories(dir.path() / "Datas");
  std::ofstream(dir.path() / "Datas" / "Sample.csv") << "Key,Value\n0,10\n1,20\n";
  const auto previous = engine::Paths::DataDir();
  engine::Paths::SetDataDir(dir.path());
  auto table = CSVReader::Read("Sample");
  auto missing = CSVReader::Read("Nothing");
  // The data folder is shared by the whole process. It is put back before the assertions, since a
  // failed ASSERT returns at once and would leave later tests on a deleted folder.
  engine::Paths::SetDataDir(previous);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[1].Int("Value"), 20);
  EXPECT_TRUE(missing.empty());
}

}  // namespace
