#pragma once
// A keyed collection that keeps the order in which records were added, as the
// game's holders do: the save walks them in that order, and the load matches
// the n-th saved entry to the n-th record. References stay valid while the
// holder lives (records are never moved), so lists by rarity can point into it.
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

template <class V>
class Holder {
 public:
  using Entry = std::pair<const std::string, V>;

  // Adds the record under a new key; false (and nothing changes) when the key is taken.
  bool Add(const std::string& key, V value) {
    if (index_.count(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  V* Find(const std::string& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // The record under a key the caller knows exists; throws std::out_of_range otherwise.
  V& at(const std::string& key) {
    if (V* v = Find(key)) return *v;
    throw std::out_of_range("no record '" + key + "'");
  }
  const V& at(const std::string& key) const {
    if (const V* v = Find(key)) return *v;
    throw std::out_of_range("no record '" + key + "'");
  }
  bool ContainsKey(const std::string& key) const { return index_.count(key) > 0; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::deque<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};
