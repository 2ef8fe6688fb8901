/*
 * Turns the game's live state into seven JSON child texts and reads such children back into it.
 * Build_Children takes the previously loaded save; the holder children start from their old
 * content and overwrite the entries the game still has, so entries gone from the tables survive a
 * save. The readers go the other way by walking the live holders and looking up each name in the
 * save. The holders must therefore be filled from the tables before anything is read. Values that
 * are missing or malformed mostly leave the live value as it was.
 */
#include "game/core/Save_Layout.h"

// Sections: number forms; record objects; holder children; the town child;
// readers.

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <type_traits>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "game/core/Base_Manager.h"
#include "game/core/Character_Manager.h"
#include "game/core/Data.h"
#include "game/core/Data_Manager.h"
#include "game/core/IAPClass.h"
#include "game/core/T_Data.h"
#include "game/core/Text_Split.h"
#include "game/core/Tycoon_Manager.h"

using nlohmann::ordered_json;
using services::DataSnapshot;

namespace {

// ---- number forms -----------------------------------------------------------

// JSON has no infinity or NaN. An amount that overflowed is kept as the
// largest finite value of its type, so the player keeps "a huge amount";
// NaN is written as null, which the load reads as "keep the default".
template <class F>
ordered_json Finite_Number(F value) {
  if (std::isnan(value)) return nullptr;
  // lowest() is the most negative finite value; min() would be the smallest positive one for a
  // floating type.
  if (std::isinf(value)) return value > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
  return value;
}

template <class F>
std::string Finite_Text(F value) {
  // The slash-separated lists have no null, so NaN becomes "0" here, unlike in Finite_Number.
  if (std::isnan(value)) return "0";
  if (std::isinf(value)) value = value > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
  if constexpr (std::is_same_v<F, float>) {
    return engine::FormatFloat(value);
  } else {
    return engine::FormatDouble(value);
  }
}

std::string Flag_Text(bool v) { return v ? "True" : "False"; }

// Reads what Flag_Text writes, in upper or lower case and with surrounding spaces. Other text, "1"
// included, gives nullopt so that the caller keeps its value.
std::optional<bool> Parse_Flag_Text(std::string_view text) {
  text = engine::Trim(text);
  auto lower = std::string(text);
  // The cast to unsigned char is needed: tolower is undefined for negative char values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

std::optional<int> Parse_Int_Text(std::string_view text) {
  auto v = engine::ParseInt(text);
  // The range is checked before narrowing, so "2147483648" is refused instead of wrapping to a
  // negative number.
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*v);
}

// The same range rule for a value read through the snapshot.
std::optional<int> Whole_Int(const DataSnapshot& s) {
  auto v = s.AsWholeNumber();
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*v);
}

// ---- record objects -----------------------------------------------------------

struct Json_Writer {
  // Writes into the caller's object, which must outlive the writer. ordered_json keeps insertion
  // order, so members appear in the order the record visits them.
  ordered_json& out;
  template <class T>
  void operator()(const char* name, const T& field) {
    out[name] = Value(field);
  }
  template <class T>
  static ordered_json Value(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      return v;
    } else if constexpr (std::is_floating_point_v<T>) {
      return Finite_Number(v);
    } else if constexpr (std::is_integral_v<T>) {
      return v;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return v;
    } else {
      // Any other type is taken as a list, and each element goes through Value again, so nested
      // lists work too.
      ordered_json a = ordered_json::array();
      for (const auto& e : v) a.push_back(Value(e));
      return a;
    }
  }
};

template <class Record>
ordered_json Record_Object(const Record& r) {
  // Starts as an object, so a record without fields gives {} and not null.
  ordered_json out = ordered_json::object();
  Json_Writer w{out};
  r.ForEachField(w);
  return out;
}

// Fields the load of a player's record never reads; they keep their defaults.
const std::set<std::string>& Unread_Data_Fields() {
  // Only the load skips these names; the writer has no such list.
  static const std::set<std::string> fields{"DungeonLevel", "Hero_Count", "Relic_Count", "Equipment_Count",
                                            "Rewarded"};
  return fields;
}

// Offer countdowns are read back as whole seconds.
const std::set<std::string>& Whole_Second_Fields() {
  // The names must equal those in IAPClass::Visit. One that differs would be read as an ordinary
  // number.
  static const std::set<std::string> fields{"h_stage10", "h_stage30", "beginner_legendary", "castle5",
                                            "castle10"};
  return fields;
}

// Fills a record's fields from the children of one node. It holds only references, so the node and
// both sets must outlive it.
struct Json_Reader {
  const DataSnapshot& node;
  const std::set<std::string>& skip;
  const std::set<std::string>& wholeSeconds;

  template <class T>
  void operator()(const char* name, T& field) {
    // A member absent from the save is passed over without a warning, so a save written before a
    // field existed loads with that field's default.
    if (skip.count(name) || !node.HasChild(name)) return;
    DataSnapshot child = node.Child(name);
    if (wholeSeconds.count(name)) {
      // The body is compiled for each field type, and the cast would not compile for strings or
      // lists. If the value is not a whole number, the field stays as it is and no warning is
      // logged.
      if constexpr (std::is_floating_point_v<T>) {
        if (auto v = child.AsWholeNumber()) field = static_cast<T>(*v);
      }
      return;
    }
    if (!Read(child, field)) {
      engine::Debug::LogWarning(std::string("saved member '") + name + "' is malformed; its default is kept");
    }
  }

  template <class T>
  static bool Read(const DataSnapshot& s, T& field) {
    if (!s.Exists()) return false;
    // bool has to come before the integral branch, because is_integral is true for bool as well.
    if constexpr (std::is_same_v<T, bool>) {
      auto v = s.AsFlag();
      if (v) field = *v;
      return v.has_value();
    } else if constexpr (std::is_floating_point_v<T>) {
      auto v = s.AsRealNumber();
      if (v) field = static_cast<T>(*v);
      return v.has_value();
    } else if constexpr (std::is_integral_v<T>) {
      // A number outside the int range counts as malformed and leaves the field alone.
      auto v = Whole_Int(s);
      if (v) field = *v;
      return v.has_value();
    } else if constexpr (std::is_same_v<T, std::string>) {
      field = s.AsText();
      return true;
    } else {
      if (!s.Value().is_array()) return false;
      auto items = s.Children();
      // The field keeps its size. With 8 saved items and 6 slots the first 6 are read; with 4
      // saved items the last 2 slots keep their values.
      size_t n = std::min(items.size(), field.size());
      bool ok = true;
      // Read stands left of && so that it still runs after an earlier element failed; one bad
      // element does not stop the rest from loading.
      for (size_t i = 0; i < n; ++i) ok = Read(items[i], field[i]) && ok;
      return ok;
    }
  }
};

template <class Record>
void Read_Record(const DataSnapshot& node, Record& r, const std::set<std::string>& skip) {
  static const std::set<std::string> none;
  // Both arms are static sets of the same type, so the reader's reference binds to one of them and
  // not to a temporary.
  Json_Reader reader{node, skip, std::is_same_v<Record, IAPClass> ? Whole_Second_Fields() : none};
  r.ForEachField(reader);
}

// Count 3 and level 12 give "3/12", the form Parse_Count_Level takes apart.
std::string Count_Level(int count, int level) { return std::to_string(count) + "/" + std::to_string(level); }

// Applies "Count/Level" of `member` to a record with Count and Level fields.
template <class Rec>
void Read_Count_Level(const DataSnapshot& child, const std::string& member, Rec& rec) {
  // An absent member changes nothing. Otherwise Count and Level are set together or not at all.
  if (!child.HasChild(member)) return;
  int count = 0, level = 0;
  if (Save_Layout::Parse_Count_Level(child.Child(member).AsText(), count, level)) {
    rec.Count = count;
    rec.Level = level;
  } else {
    engine::Debug::LogWarning("saved member '" + member + "' is not Count/Level; kept as it was");
  }
}

// The int members of the town child, in the order they are written.
struct Town_Int {
  // The saved name together with a pointer to the T_Data member it belongs to.
  const char* name;
  int T_Data::*field;
};
const std::array<Town_Int, 18>& Town_Ints() {
  // Tycoon and Read_Tycoon both walk this table, so a member added here is saved and loaded. Keep
  // the array size equal to the number of rows: with too few rows the code still compiles, and the
  // remaining entries hold null pointers.
  static const std::array<Town_Int, 18> ints{{
      {"Food", &T_Data::Food},
      {"Wood", &T_Data::Wood},
      {"Jewel", &T_Data::Jewel},
      {"Level", &T_Data::Level},
      {"MineLevel", &T_Data::MineLevel},
      {"RanchLevel", &T_Data::RanchLevel},
      {"S_Food", &T_Data::S_Food},
      {"YardLevel", &T_Data::YardLevel},
      {"S_Wood", &T_Data::S_Wood},
      {"S_Jewel", &T_Data::S_Jewel},
      {"TrainingLevel", &T_Data::TrainingLevel},
      {"Faster_10", &T_Data::Faster_10},
      {"Faster_30", &T_Data::Faster_30},
      {"Faster_60", &T_Data::Faster_60},
      {"Faster_180", &T_Data::Faster_180},
      {"Faster_300", &T_Data::Faster_300},
      {"GuardianLevel", &T_Data::GuardianLevel},
      {"RelicParentLevel", &T_Data::RelicParentLevel},
  }};
  return ints;
}

// With trailing, 1 and 2 become "1/2/"; without it, "1/2". No values give an empty string in both
// cases.
template <class Array, class Format>
std::string Join(const Array& values, Format format, bool trailing) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0 && !trailing) out += "/";
    out += format(values[i]);
    if (trailing) out += "/";
  }
  return out;
}

// The loaded child as the starting point of its save (an object, else empty).
ordered_json Start_From(const ordered_json& loaded) {
  return loaded.is_object() ? loaded : ordered_json::object();
}

// `written` ("a/b/") followed by the loaded list's entries past `count`, so
// slots the table no longer has keep their saved values.
std::string With_Extra_Parts(std::string written, const ordered_json& loaded, const char* member, size_t count) {
  // Without an earlier text for this member there is nothing to carry over.
  if (!loaded.is_object() || !loaded.contains(member) || !loaded[member].is_string()) return written;
  auto parts = Text_Split::Split(loaded[member].get<std::string>(), '/');
  // Keeping that empty part would append one more "/" to the list when it has no extra entries.
  if (!parts.empty() && parts.back().empty()) parts.pop_back();  // the text ends in "/"
  // With count 2, "1/2/" written and "5/6/7/" loaded, the result is "1/2/7/". Since written ends
  // in "/", the parts can simply be appended.
  for (size_t i = count; i < parts.size(); ++i) written += parts[i] + "/";
  return written;
}

std::vector<std::string> Parts_Of(const DataSnapshot& child, const char* member) {
  // An empty list makes the size checks in Read_Tycoon skip each slot.
  if (!child.HasChild(member)) return {};
  return Text_Split::Split(child.Child(member).AsText(), '/');
}

}  // namespace

// ---- writing ---------------------------------------------------------------------

ordered_json Save_Layout::User_Info(const Data& data) { return Record_Object(data); }
// Built from the live record alone, as User_Info is, so a saved member the record no longer visits
// is dropped by the next save.
ordered_json Save_Layout::IAP(const IAPClass& iap) { return Record_Object(iap); }

ordered_json Save_Layout::Character(const ordered_json& loaded) {
  ordered_json out = Start_From(loaded);
  // Replaces the heroes the game has; other members of the loaded child stay.
  for (auto& [name, hero] : Character_Manager::Character_Holder) out[name] = Count_Level(hero.Count, hero.Level);
  std::string party;
  // Each slot ends in "/", so an empty one keeps its place: "A", "" and "B" give "A//B/".
  for (const auto& slot : Character_Manager::Equipment_Character) party += slot + "/";
  // Shares the object with the hero names, so no hero may be called "Equipment".
  out["Equipment"] = party;
  return out;
}

ordered_json Save_Layout::Relic(const ordered_json& loaded) {
  ordered_json out = Start_From(loaded);
  // Read_Relic looks for the same "String" suffix; change both together.
  for (auto& [key, relic] : Data_Manager::Relics_Holder) out[key + "String"] = Count_Level(relic.Count, relic.Level);
  return out;
}

ordered_json Save_Layout::Tycoon(const T_Data& town, const ordered_json& loaded) {
  // Starts empty, unlike the holder children; the loaded child serves only for surplus entries of
  // the three training lists below.
  ordered_json out = ordered_json::object();
  // Written as text, not as JSON numbers; Read_Tycoon accepts both.
  for (const auto& entry : Town_Ints()) out[entry.name] = std::to_string(town.*(entry.field));
  out["Timer_List"] = Join(town.Timer_List, [](float v) { return Finite_Text(v); }, false);
  out["Upgrade_Count"] = Join(town.Upgrade_Count, [](bool v) { return Flag_Text(v); }, false);
  out["Buff"] = Join(town.Buff, [](double v) { return Finite_Text(v); }, false);
  const auto& slots = Base_Manager::T_Class;
  // The number of live slots; loaded entries from this position on are carried over.
  const size_t n = slots.size();
  out["valueCheckOne"] = With_Extra_Parts(
      Join(slots, [](const TrainingClass& t) { return std::to_string(t.valueCheckOne); }, true), loaded,
      "valueCheckOne", n);
  out["valueCheckTwo"] = With_Extra_Parts(
      Join(slots, [](const TrainingClass& t) { return std::to_string(t.valueCheckTwo); }, true), loaded,
      "valueCheckTwo", n);
  out["Special"] =
      With_Extra_Parts(Join(slots, [](const TrainingClass& t) { return Flag_Text(t.Special); }, true), loaded,
                       "Special", n);
  return out;
}

ordered_json Save_Layout::Archievement(const ordered_json& loaded) {
  ordered_json out = Start_From(loaded);
  // Only the level is kept, as text, under the plain key without a suffix.
  for (auto& [key, a] : Data_Manager::Archievement_Holder) out[key] = std::to_string(a.Level);
  return out;
}

ordered_json Save_Layout::Equipment(const ordered_json& loaded) {
  ordered_json out = Start_From(loaded);
  for (auto& [key, item] : Data_Manager::Equipment_Holder) out[key + "String"] = Count_Level(item.Count, item.Level);
  return out;
}

namespace {
// A text that is not valid UTF-8 (a table saved in another encoding) is
// written with replacement characters rather than failing the whole save.
std::string Json_Text(const ordered_json& j) { return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }
}  // namespace

// Takes the whole loaded save, or a non-object when there is none. It reads the live state from
// the static managers, and Base_Manager::s_Data is dereferenced, so it must be set before the
// call.
std::vector<services::ChildWrite> Save_Layout::Build_Children(const ordered_json& loaded) {
  auto child = [&loaded](const char* name) -> const ordered_json& {
    static const ordered_json none;
    // contains has to be asked first: operator[] on a const object requires the key to exist. The
    // explicit return type keeps this a reference, so no child is copied here.
    return loaded.is_object() && loaded.contains(name) ? loaded[name] : none;
  };
  return {
      {"User_Info", Json_Text(User_Info(Data_Manager::data))},
      {"Character", Json_Text(Character(child("Character")))},
      {"Relic", Json_Text(Relic(child("Relic")))},
      {"Tycoon", Json_Text(Tycoon(Tycoon_Manager::tycoon_Data, child("Tycoon")))},
      {"Archievement", Json_Text(Archievement(child("Archievement")))},
      {"IAP", Json_Text(IAP(Base_Manager::s_Data->IAP_Class))},
      {"Equipment", Json_Text(Equipment(child("Equipment")))},
  };
}

// ---- reading ---------------------------------------------------------------------

bool Save_Layout::Parse_Count_Level(const std::string& text, int& count, int& level) {
  auto parts = Text_Split::Split(text, '/');
  // Parts after the second are ignored: "3/12/9" gives 3 and 12.
  if (parts.size() < 2) return false;
  auto c = Parse_Int_Text(parts[0]);
  auto l = Parse_Int_Text(parts[1]);
  if (!c || !l) return false;
  // Assigned only once both numbers have parsed, so a failure leaves the caller's variables
  // untouched.
  count = *c;
  level = *l;
  return true;
}

void Save_Layout::Read_User_Info(const DataSnapshot& child, Data& data) {
  Read_Record(child, data, Unread_Data_Fields());
}

void Save_Layout::Read_IAP(const DataSnapshot& child, IAPClass& iap) {
  // Nothing is skipped for this record; Read_Record adds the whole-second rule by its type.
  static const std::set<std::string> none;
  Read_Record(child, iap, none);
}

void Save_Layout::Read_Character(const DataSnapshot& child) {
  for (auto& [name, hero] : Character_Manager::Character_Holder) Read_Count_Level(child, name, hero);
  // Without the member the party stays as it is, whereas a member that is present sets each slot.
  if (!child.HasChild("Equipment")) return;
  auto parts = Text_Split::Split(child.Child("Equipment").AsText(), '/');
  auto& party = Character_Manager::Equipment_Character;
  for (size_t i = 0; i < party.size(); ++i) {
    // Slots beyond the saved list become empty, and saved names beyond the party's size are
    // ignored.
    std::string name = i < parts.size() ? parts[i] : std::string();
    // Relies on Character_Holder being filled already; otherwise each saved name would count as
    // unknown and be cleared.
    if (!name.empty() && !Character_Manager::Character_Holder.ContainsKey(name)) {
      engine::Debug::LogWarning("saved party slot names no hero ('" + name + "'); the slot is left empty");
      name.clear();
    }
    party[i] = name;
  }
}

void Save_Layout::Read_Tycoon(const DataSnapshot& child, T_Data& town) {
  for (const auto& entry : Town_Ints()) {
    if (!child.HasChild(entry.name)) continue;
    auto v = Whole_Int(child.Child(entry.name));
    // The save holds these as text, but a plain number is tried first. If neither form fits an
    // int, the member keeps its value.
    if (!v) v = Parse_Int_Text(child.Child(entry.name).AsText());
    if (v) town.*(entry.field) = *v;
  }
  auto timers = Parts_Of(child, "Timer_List");
  auto upgrades = Parts_Of(child, "Upgrade_Count");
  auto buffs = Parts_Of(child, "Buff");
  // Handles the first six slots of each list, so all three in T_Data need at least six. Each list
  // is checked against its own length, and a part that does not parse leaves its slot alone.
  for (size_t i = 0; i < 6; ++i) {
    if (i < timers.size()) {
      if (auto v = engine::ParseFloat(timers[i])) town.Timer_List[i] = *v;
    }
    if (i < upgrades.size()) {
      if (auto v = Parse_Flag_Text(upgrades[i])) town.Upgrade_Count[i] = *v;
    }
    if (i < buffs.size()) {
      if (auto v = engine::ParseDouble(buffs[i])) town.Buff[i] = *v;
    }
  }
  auto one = Parts_Of(child, "valueCheckOne");
  auto two = Parts_Of(child, "valueCheckTwo");
  auto special = Parts_Of(child, "Special");
  auto& slots = Base_Manager::T_Class;
  for (size_t i = 0; i < slots.size(); ++i) {
    // Each slot is rebuilt from a default TrainingClass, so a missing or unreadable part resets
    // that value to its default; the lists above keep the live value instead.
    TrainingClass slot;
    if (i < one.size()) slot.valueCheckOne = Parse_Int_Text(one[i]).value_or(slot.valueCheckOne);
    if (i < two.size()) slot.valueCheckTwo = Parse_Int_Text(two[i]).value_or(slot.valueCheckTwo);
    if (i < special.size()) slot.Special = Parse_Flag_Text(special[i]).value_or(slot.Special);
    slots[i] = slot;
  }
}

void Save_Layout::Read_Relic(const DataSnapshot& child) {
  for (auto& [key, relic] : Data_Manager::Relics_Holder) Read_Count_Level(child, key + "String", relic);
}

void Save_Layout::Read_Equipment(const DataSnapshot& child) {
  // Every item of the holder, whatever its key, so that a table with more
  // items than the first 35 of each kind is restored in full.
  for (auto& [key, item] : Data_Manager::Equipment_Holder) Read_Count_Level(child, key + "String", item);
}

void Save_Layout::Read_Archievement(const DataSnapshot& child) {
  // A child without entries leaves the levels in the holder as they are.
  if (!child.HasChildren()) return;
  for (auto& [key, a] : Data_Manager::Archievement_Holder) {
    if (!child.HasChild(key)) continue;
    // Accepts a number as well as the text that Archievement writes; anything else keeps the
    // current level.
    auto v = Whole_Int(child.Child(key));
    if (!v) v = Parse_Int_Text(child.Child(key).AsText());
    if (v) a.Level = *v;
  }
}
