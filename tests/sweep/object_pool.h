#pragma once

#include <optional>

#include "sweep/specimen.h"
#include "sweep/value.h"

// The objects of one stage, for use as arguments: a few of each kind, singly and in collections.
class ObjectPool {
 public:
  // Of each kind it takes objects of the document `home`, if that has any.
  explicit ObjectPool(const Specimens& specimens, size_t home = 0);

  // Those that the parameter's type or name suggests: lines for `line1`.
  Values Likely(const KxParameterDescription& parameter) const;

  // One of each kind that the parameter's type admits.
  Values EachKind(const KxParameterDescription& parameter) const;

  // Objects of the model for a VARIANT where a number or a text is due, if the parameter takes any:
  // the first that is no parameter, and the first parameter (a user parameter if there is one),
  // which readers of a value may take for its value. The last stands for the others where one is
  // deleted or comes from elsewhere.
  Values StandIns(const KxParameterDescription& parameter) const;

  // This pool's counterpart of a value of another pool.
  std::optional<Value> Like(const Value& value, const KxParameterDescription& parameter) const;

 private:
  // The objects of one kind, or one collection of them.
  struct Group {
    std::string label;
    const Kind* kind;
    size_t home;
    bool isCollection;
    std::vector<CComPtr<IUnknown>> objects;
    // The label in folded case, and whether the group stands for model objects: what matching a
    // parameter by its name asks of it.
    std::wstring foldedLabel{};
    bool isOfModel = false;
  };

  void Add(const Specimen& specimen);
  void AddGroup(Group group);
  void AddTransientValues();
  void AddCollections();
  static bool Admits(const KxParameterDescription& parameter, const Group& group);

  std::vector<Group> groups_;
};

// An object of a client's own, which has IDispatch and nothing else.
Value Stranger();
