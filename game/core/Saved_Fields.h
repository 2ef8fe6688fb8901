#pragma once
// Gives a saved record ForEachField(visitor), on a const record or not: the
// record lists its fields once, in a static Visit(self, visitor), and the save
// and the load both walk that list.
template <class Record>
class Saved_Fields {
 public:
  template <class Visitor>
  void ForEachField(Visitor&& v) {
    Record::Visit(static_cast<Record&>(*this), v);
  }
  template <class Visitor>
  void ForEachField(Visitor&& v) const {
    Record::Visit(static_cast<const Record&>(*this), v);
  }
};
