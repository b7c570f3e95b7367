#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "apikit/description.h"

// The members that share one name and one DISPID: a method, or the accessors of a property.
struct KxMemberGroup {
  // The method or the getter.
  const KxMemberDescription* read = nullptr;
  const KxMemberDescription* put = nullptr;
  const KxMemberDescription* putRef = nullptr;

  const KxMemberDescription& First() const { return *(read ? read : put ? put : putRef); }

  // The member that DISPATCH_ flags ask for, or null.
  const KxMemberDescription* Select(WORD flags) const;
};

// Finds the members of an interface, inherited ones included, by DISPID and by name.
class KxMemberIndex {
 public:
  explicit KxMemberIndex(const KxInterfaceDescription& described);

  const KxMemberGroup* Find(DISPID dispid) const;
  const KxMemberGroup* Find(std::wstring_view name) const;

 private:
  struct NameHash {
    size_t operator()(std::wstring_view name) const;
  };
  struct NameEquality {
    bool operator()(std::wstring_view left, std::wstring_view right) const;
  };

  void Add(const KxMemberDescription& member);

  // DISPIDs are dense, as they follow from the slots.
  std::vector<KxMemberGroup> groups_;
  std::unordered_map<std::wstring_view, DISPID, NameHash, NameEquality> dispids_;
};
