/*
 * Gathers the objects found in a scene into groups by kind and picks from them the arguments for a
 * member's parameters. The constructor fills the groups in a fixed order: transient values, then
 * the specimens, then collections made of the groups there by then. Likely, EachKind, StandIns and
 * Like then search the groups in that order, let Admits rule out what a parameter cannot take, and
 * wrap the choice with AsArgument. The order of the groups therefore decides which object is
 * preferred.
 */
#include "sweep/object_pool.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include "apikit/dispatch/coercion.h"
#include "apikit/host_object.h"
#include "apikit/object_support.h"
#include "idl/collections.h"
#include "idl/parameters/kinds.h"
#include "idl/parameters/parameter.h"
#include "platform/text.h"
#include "support/test_document.h"
#include "sweep/trial.h"

namespace {

// Limits the objects in a group, and also sets how many variations of each transient value are
// made.
constexpr size_t kFewOfEachKind = 3;

// The best first: a `plane` is sooner a work plane than the transient value of one.
enum class Fit { kModelObjectByName, kByName, kByType, kNone };

bool TakesObjects(const KxParameterDescription& parameter) {
  const VARTYPE type = parameter.type;
  return parameter.IsInput() && (type == VT_DISPATCH || type == VT_UNKNOWN || type == VT_VARIANT);
}

// The noun of a parameter's name: "point" for `startPoint`, "line" for `line2` and `lineTwo`.
std::wstring NounOf(std::wstring name) {
  // Each ending is tried once, in this order, with the plural last: `linesTwo` becomes `lines` and
  // then `line`.
  for (const std::wstring_view ending : {L"One", L"Two", L"Three", L"1", L"2", L"3", L"s"}) {
    if (name.ends_with(ending))
      name.resize(name.size() - ending.size());
  }
  // Searching from the back finds the last capital. The base of a reverse iterator lies one past
  // its element, hence the step back: `startPoint` gives `Point`, folded to `point`. A name
  // without capitals is used whole.
  const auto capital = std::find_if(name.rbegin(), name.rend(), std::iswupper);
  return FoldCase(capital == name.rend() ? name : std::wstring(capital.base() - 1, name.end()));
}

// The exception keeps `axis` and `xAxis` from passing as plurals, which would let Admits offer
// them collections.
bool IsPlural(const KxParameterDescription& parameter) {
  const std::wstring_view name = parameter.name;
  return name.ends_with(L"s") && !name.ends_with(L"xis");
}

Value AsArgument(const std::string& label, IUnknown* object,
                 const KxParameterDescription& parameter) {
  // The query writes straight into the variant's pointer and adds a reference, which the variant
  // then owns. The pointer is that of the declared interface where there is one, otherwise of
  // IDispatch.
  const auto* declared = parameter.declaredInterface;
  CComVariant content = KxZeroOf(VT_DISPATCH);
  object->QueryInterface(declared ? declared->iid : IidOf<IDispatch>(), &content.byref);
  return {label, std::move(content)};
}

// The count is tested because all_of holds for an empty list, which would let in members without
// arguments.
bool TakesOnlyNumbers(const KxMemberDescription& member) {
  const auto arguments = member.Arguments();
  return member.HasResult() && arguments.count > 0 &&
         std::ranges::all_of(arguments, [](const auto& each) { return each.type == VT_R8; });
}

}  // namespace

// The last found come first: they are what the scene made, not what every document starts with.
ObjectPool::ObjectPool(const Specimens& specimens, size_t home) {
  // Reversed first, then split without disturbing the order. With a and c found in document 0, b
  // and d in document 1, in the order a, b, c, d, a home of 1 gives d, b, c, a.
  Specimens ordered(specimens.rbegin(), specimens.rend());
  std::ranges::stable_partition(ordered, [&](const Specimen& each) { return each.home == home; });
  AddTransientValues();
  for (const Specimen& specimen : ordered)
    Add(specimen);
  AddCollections();
}

// Returns the objects of the best grade reached and none of the lower ones. For `startPoint`, a
// model object labelled `WorkPoint` shuts out a transient `Point`, and both shut out groups that
// fit by type alone.
Values ObjectPool::Likely(const KxParameterDescription& parameter) const {
  const std::wstring noun = NounOf(parameter.name);
  const auto fit = [&](const Group& group) {
    if (!Admits(parameter, group))
      return Fit::kNone;
    // A variant without a matching name gets nothing, since its type says too little to make a
    // guess likely.
    if (!group.foldedLabel.ends_with(noun))
      return parameter.type == VT_VARIANT ? Fit::kNone : Fit::kByType;
    return group.isOfModel ? Fit::kModelObjectByName : Fit::kByName;
  };

  // The map is sorted by grade, so its first entry is the best one that has any objects.
  std::map<Fit, Values> byFit;
  for (const Group& group : groups_) {
    if (const Fit grade = fit(group); grade != Fit::kNone) {
      for (IUnknown* object : group.objects)
        byFit[grade].push_back(AsArgument(group.label, object, parameter));
    }
  }
  return byFit.empty() ? Values() : byFit.begin()->second;
}

Values ObjectPool::EachKind(const KxParameterDescription& parameter) const {
  Values values;
  for (const Group& group : groups_) {
    if (Admits(parameter, group))
      values.push_back(AsArgument(group.label, group.objects.front(), parameter));
  }
  return values;
}

// A user parameter comes before a model parameter, whose deletion would take a feature's
// dimension away with it and so upset members that are not given it.
Values ObjectPool::StandIns(const KxParameterDescription& parameter) const {
  enum class Sort { kNoParameter, kUserParameter, kParameter };
  const auto sortOf = [](IUnknown* object) {
    if (!As<Parameter>(object))
      return Sort::kNoParameter;
    return As<UserParameter>(object) ? Sort::kUserParameter : Sort::kParameter;
  };
  // Points into `groups_`, which does not change during this const method. Collections and objects
  // with no node behind them are passed over.
  const auto firstOf = [&](std::initializer_list<Sort> sorts) -> const Group* {
    for (const Group& group : groups_) {
      const bool stands = group.isOfModel && !group.isCollection && Admits(parameter, group) &&
                          NodeBehind(group.objects.front());
      if (stands && std::ranges::find(sorts, sortOf(group.objects.front())) != sorts.end())
        return &group;
    }
    return nullptr;
  };
  Values values;
  // Gives at most two values: one object that is no parameter, and one parameter. Another kind of
  // parameter is looked for only when there is no user parameter.
  const Group* parameterGroup = firstOf({Sort::kUserParameter});
  for (const Group* group : {firstOf({Sort::kNoParameter}),
                             parameterGroup ? parameterGroup : firstOf({Sort::kParameter})}) {
    if (group)
      values.push_back(AsArgument(group->label, group->objects.front(), parameter));
  }
  return values;
}

// Finds the group by the label of the value, so a label that no group bears, such as that of
// Stranger, gives nothing. The object is wrapped anew, as this parameter may declare another
// interface.
std::optional<Value> ObjectPool::Like(const Value& value,
                                      const KxParameterDescription& parameter) const {
  const auto group = std::ranges::find(groups_, value.label, &Group::label);
  if (group == groups_.end() || !Admits(parameter, *group))
    return std::nullopt;
  return AsArgument(group->label, group->objects.front(), parameter);
}

// What a scene deleted is no usual argument: the sweep deletes each argument itself.
void ObjectPool::Add(const Specimen& specimen) {
  if (specimen.kind->interfaces.empty() || specimen.isDeleted)
    return;
  // A group keeps the home of its first specimen. Later ones of the kind from another document are
  // dropped, as are those past the limit, so the order set in the constructor decides which
  // document is represented.
  const auto group = std::ranges::find(groups_, specimen.kind, &Group::kind);
  if (group == groups_.end())
    AddGroup({specimen.kind->name, specimen.kind, specimen.home, false, {specimen.object}});
  else if (group->home == specimen.home && group->objects.size() < kFewOfEachKind)
    group->objects.push_back(specimen.object);
}

// The group must already hold an object, as the first one tells whether it belongs to the model.
// Collections count as such by their flag.
void ObjectPool::AddGroup(Group group) {
  group.foldedLabel = FoldCase(FromUtf8(group.label));
  group.isOfModel = group.isCollection || As<_IKxObjectSupport>(group.objects.front());
  groups_.push_back(std::move(group));
}

// Points and vectors, no two of them in line with the origin.
void ObjectPool::AddTransientValues() {
  const Specimen host = MakeSpecimen(RunningHost()->Identity());
  for (const Target& target : host.kind->targets) {
    if (!TakesOnlyNumbers(*target.member))
      continue;
    // One coordinate is 4 and the others 1, giving (4,1,1), (1,4,1) and (1,1,4). With two
    // coordinates the third round has none to raise and gives (1,1).
    for (size_t variation = 0; variation < kFewOfEachKind; ++variation) {
      Values arguments;
      for (size_t axis = 0; axis < target.member->Arguments().count; ++axis)
        arguments.emplace_back("a coordinate", axis == variation ? 4.0 : 1.0);
      arguments.emplace_back("out", KxZeroOf(VT_DISPATCH));
      for (IUnknown* value : Trial{host, target, arguments}.Run().objects)
        Add(MakeSpecimen(value));
    }
  }
}

void ObjectPool::AddCollections() {
  // Loops over a copy, because AddGroup appends to `groups_` and could move its elements. The copy
  // also keeps the new collections from being collected themselves.
  for (const Group& group : std::vector(groups_)) {
    if (!NodeBehind(group.objects.front()) && !group.label.starts_with("Point"))
      continue;
    const auto collection = Get(RunningHost(), &HostApplication::NewCollection);
    for (IUnknown* object : group.objects)
      EXPECT_OK(collection->Add(As<IDispatch>(object)));
    // Added directly and not through Add, which would merge the collections into one group, as
    // they share a kind. Their labels keep them apart.
    AddGroup(
        {"collection of " + group.label, &Kind::Of(collection), group.home, true, {collection}});
  }
}

// A declared interface settles the matter alone. Without one, a collection is admitted only under
// a plural name: `edges` may get one, `edge` may not.
bool ObjectPool::Admits(const KxParameterDescription& parameter, const Group& group) {
  if (!TakesObjects(parameter))
    return false;
  if (parameter.declaredInterface)
    return group.kind->Answers(*parameter.declaredInterface);
  return !group.isCollection || IsPlural(parameter);
}

// Made afresh on each call and kept in no group; it implements IDispatch on the client's side and
// has no part in any document.
Value Stranger() {
  return {"a client's own object", As<IDispatch>(KxNew<KxHostObject<IDispatch>>())};
}
