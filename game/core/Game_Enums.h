/*
 * Ties each enumeration to a table of its value names, so that one set of templates can turn
 * values into text, text into values, and count them. The tables are specialisations of
 * Enum_Names, and the lookups rely on the values running without gaps from `first`. Nothing checks
 * a table against its enumeration: a value added, removed or moved in one must be changed at the
 * same position in the other, or names shift silently.
 */
#pragma once
// The game's shared enumerations, numbered from 0 in the order the game saves
// and shows them, and the value names the tables and saves write.
//
//   Enum_Name(Rarity::Hero)            -> "Hero"
//   Parse_Enum<Rarity>("Legendary")   -> Rarity::Legendary (nullopt for any other text)
#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class Game_State { Ready, Play, Clear, Dead, Dungeon01, Dungeon02, Dungeon03, Tycoon };

enum class Panel {
  Main, Hero_List, Hero_Info, Tycoon, Option, Shop, Drop_H, Drop_R, Drop_E, DailyShop, Traning,
  Castle, IDLE, Upgrade, Bag, Relic, Relic_Information, SavingMode, Offline, Menu, POST, Buff,
  ADSBuff, BackButton, Review, Fortune, Card, Archievement, Floating, Goblin_Hunter, Guardian,
  Equipment, Attendance, PASS, Download_Resources, Network_Finder, TutorialScene, Language,
  Purchase_IAP, IAP_Popup, Sanctuary, DailyTycoonShop, DailyQuest
};

// Shares names with Item_State but not numbers: Wood is 3 here and 4 there. Go from one to the
// other by name, not by a cast.
enum class Coin_State { Coin, Gem, Gage, Wood, Food, Jewel, Parent, Gem02 };

enum class Item_State { Coin, Gem, Crystal, RedCrystal, Wood, Food, Jewel };

enum class Data_Set {
  ATK, SP, HP, Defense, AT_Speed, Critical_Percentage, Critical_Damage, ATK_Percentage,
  SP_Percentage, HP_Percentage, Defense_Percentage, Drop
};

// Agrees in number with Data_Set only for ATK, SP, HP and Defense; after that they part, with Drop
// 4 here and 11 there, so a cast between them picks the wrong stat.
enum class Level_State { ATK, SP, HP, Defense, Drop, Skill01, Skill02, Critical_Damage, Speed, Critical_Percentage };

// Runs from Common at 0 up to Legendary at 4, so comparing two values compares their rank.
enum class Rarity { Common, UnCommon, Rare, Hero, Legendary };

enum class Building { Yard, Ranch, Mine, Castle, Guardian, Jewelry, Top, Lake, TranningCenter, PVP, Sanctuary, DailyTycoonShop };

// Main-quest goals are numbered from 3000; the number as text is the key of the goal's text.
enum class Quest_State {
  // Only the first number is written out and the rest follow, so Stage is 3011 and Gacha_Relic
  // 3014. A goal inserted in the middle would renumber those after it and with them their text
  // keys; add new ones at the end.
  Enemy = 3000, Upgrade_ATK, Upgrade_SP, Upgrade_HP, Upgrade_Defense, Upgrade_Atspeed,
  Upgrade_Critical_Damage, Upgrade_Critical_Percentage, MonsterRush, GoldRush, DungeonRush, Stage,
  Castle, Gacha_Hero, Gacha_Relic
};

// FirebaseDB::Save takes one of these but writes the whole node whichever it is.
enum class DB_State { ALL, Info, Character, Relics, Tycoon };

enum class Character_State_Type { Melee, Ranged, Defenser, Healer };

enum class Traning_State { None, Traning_ATK, Traning_SP, Traning_HP, Traning_ADD };

// Max equals the number of real kinds before it, 3, but it has a name as well, so
// Enum_Count<Sound>() gives 4.
enum class Sound { Bgm, Effect, Speech, Max };

enum class CurrencyType { Default };

// ---- value names -------------------------------------------------------------

template <class E>
struct Enum_Names;  // specialised below: `first` is the number of the first value, `names` in order

// The array length is deduced from the names listed, so a forgotten name compiles and just makes
// the table shorter.
#define GAME_ENUM_NAMES(E, FIRST, ...)                                         \
  template <>                                                                  \
  struct Enum_Names<E> {                                                       \
    static constexpr int first = FIRST;                                        \
    static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__}); \
  };

GAME_ENUM_NAMES(Game_State, 0, "Ready", "Play", "Clear", "Dead", "Dungeon01", "Dungeon02", "Dungeon03", "Tycoon")
GAME_ENUM_NAMES(Panel, 0, "Main", "Hero_List", "Hero_Info", "Tycoon", "Option", "Shop", "Drop_H", "Drop_R",
                "Drop_E", "DailyShop", "Traning", "Castle", "IDLE", "Upgrade", "Bag", "Relic", "Relic_Information",
                "SavingMode", "Offline", "Menu", "POST", "Buff", "ADSBuff", "BackButton", "Review", "Fortune", "Card",
                "Archievement", "Floating", "Goblin_Hunter", "Guardian", "Equipment", "Attendance", "PASS",
                "Download_Resources", "Network_Finder", "TutorialScene", "Language", "Purchase_IAP", "IAP_Popup",
                "Sanctuary", "DailyTycoonShop", "DailyQuest")
GAME_ENUM_NAMES(Coin_State, 0, "Coin", "Gem", "Gage", "Wood", "Food", "Jewel", "Parent", "Gem02")
GAME_ENUM_NAMES(Item_State, 0, "Coin", "Gem", "Crystal", "RedCrystal", "Wood", "Food", "Jewel")
GAME_ENUM_NAMES(Data_Set, 0, "ATK", "SP", "HP", "Defense", "AT_Speed", "Critical_Percentage", "Critical_Damage",
                "ATK_Percentage", "SP_Percentage", "HP_Percentage", "Defense_Percentage", "Drop")
GAME_ENUM_NAMES(Level_State, 0, "ATK", "SP", "HP", "Defense", "Drop", "Skill01", "Skill02", "Critical_Damage",
                "Speed", "Critical_Percentage")
GAME_ENUM_NAMES(Rarity, 0, "Common", "UnCommon", "Rare", "Hero", "Legendary")
GAME_ENUM_NAMES(Building, 0, "Yard", "Ranch", "Mine", "Castle", "Guardian", "Jewelry", "Top", "Lake",
                "TranningCenter", "PVP", "Sanctuary", "DailyTycoonShop")
GAME_ENUM_NAMES(Quest_State, 3000, "Enemy", "Upgrade_ATK", "Upgrade_SP", "Upgrade_HP", "Upgrade_Defense",
                "Upgrade_Atspeed", "Upgrade_Critical_Damage", "Upgrade_Critical_Percentage", "MonsterRush",
                "GoldRush", "DungeonRush", "Stage", "Castle", "Gacha_Hero", "Gacha_Relic")
GAME_ENUM_NAMES(DB_State, 0, "ALL", "Info", "Character", "Relics", "Tycoon")
GAME_ENUM_NAMES(Character_State_Type, 0, "Melee", "Ranged", "Defenser", "Healer")
GAME_ENUM_NAMES(Traning_State, 0, "None", "Traning_ATK", "Traning_SP", "Traning_HP", "Traning_ADD")
GAME_ENUM_NAMES(Sound, 0, "Bgm", "Effect", "Speech", "Max")
GAME_ENUM_NAMES(CurrencyType, 0, "Default")

#undef GAME_ENUM_NAMES

// The value's name; "" for a number outside the enumeration.
template <class E>
std::string_view Enum_Name(E value) {
  // Quest_State::Stage is 3011, and taking off 3000 gives index 11, "Stage". A number cast from
  // outside, such as 0, gives -3000 and is caught by the range check.
  const int i = static_cast<int>(value) - Enum_Names<E>::first;
  if (i < 0 || i >= static_cast<int>(Enum_Names<E>::names.size())) return {};
  return Enum_Names<E>::names[static_cast<size_t>(i)];
}

// The value of that exact name (case included); nullopt for any other text.
template <class E>
std::optional<E> Parse_Enum(std::string_view name) {
  const auto& names = Enum_Names<E>::names;
  // The type argument decides what a shared name means: "Castle" is 11 as a Panel, 3 as a Building
  // and 3012 as a Quest_State.
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(static_cast<int>(i) + Enum_Names<E>::first);
  }
  return std::nullopt;
}

// How many values there are, not the highest number: Quest_State gives 15, so a loop over it must
// add `first` to its counter.
template <class E>
constexpr int Enum_Count() {
  return static_cast<int>(Enum_Names<E>::names.size());
}
