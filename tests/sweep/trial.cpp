#include "sweep/trial.h"

#include <gtest/gtest.h>

#include <set>

#include "apikit/dispatch/coercion.h"
#include "platform/atl/com_safe_array.h"
#include "platform/text.h"
#include "support/late.h"
#include "sweep/exemptions.h"
#include "sweep/watch.h"

namespace {

// One argument during a call. The member gets a copy of whatever it may change.
class Passing {
 public:
  void* Prepare(const KxParameterDescription& parameter, const Value& value) {
    if (value.content && parameter.direction != KxDirection::kIn) {
      copy_ = *value.content;
      pointer_ = KxPayloadOf(copy_, parameter.type);
    } else if (value.content) {
      pointer_ = KxPayloadOf(*value.content, parameter.type);
    }
    return parameter.byReference ? &pointer_ : pointer_;
  }

  const VARIANT& Output() const { return copy_; }

  // Whether an out argument holds what it owns.
  bool IsFilled(const KxParameterDescription& parameter) const {
    const bool isOut =
        parameter.direction == KxDirection::kOut || parameter.direction == KxDirection::kResult;
    if (!isOut || !pointer_)
      return false;
    const VARTYPE type = parameter.type;
    if (type == VT_VARIANT)
      return copy_.vt != VT_EMPTY;
    const bool owns =
        type == VT_BSTR || type == VT_DISPATCH || type == VT_UNKNOWN || (type & VT_ARRAY);
    return owns && *static_cast<void**>(pointer_) != nullptr;
  }

 private:
  CComVariant copy_;
  void* pointer_ = nullptr;
};

void CollectObjects(const VARIANT& value, std::vector<CComPtr<IUnknown>>& objects) {
  if ((value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) && value.punkVal)
    objects.emplace_back(value.punkVal);
  if (!(value.vt & VT_ARRAY) || (value.vt & VT_BYREF))
    return;
  for (IDispatch* element : SafeArrayElements<IDispatch*>(value.parray))
    CollectObjects(CComVariant(element), objects);
  for (const VARIANT& element : SafeArrayElements<VARIANT>(value.parray))
    CollectObjects(element, objects);
}

}  // namespace

Outcome Trial::Run(size_t failingAllocation) const {
  const Activity activity([this] { return Describe(); });
  const KxMemberDescription& member = *target.member;
  Outcome outcome;
  const CComPtr<IDispatch> part = PartOf(specimen, target);
  if (!part) {
    if (!MayWithdrawInterface(target)) {
      Report("the object no longer answers the interface");
    }
    return outcome;
  }

  std::vector<Passing> passings(member.parameters.count);
  void* addresses[kKxMaxParameters];
  for (size_t index = 0; index < passings.size(); ++index)
    addresses[index] = passings[index].Prepare(member.parameters[index], arguments[index]);
  try {
    outcome.allocation = FailingAllocator::Run(
        failingAllocation, [&] { outcome.result = member.Call(part.p, addresses); });
  } catch (...) {
    Report("an exception left the member");
  }
  if (failingAllocation == 0 && FAILED(outcome.result))
    outcome.description = ErrorInfoDescription();
  for (size_t index = 0; index < passings.size(); ++index) {
    CollectObjects(passings[index].Output(), outcome.objects);
    outcome.filledOuts += passings[index].IsFilled(member.parameters[index]) ? 1 : 0;
  }
  return outcome;
}

void Trial::Report(const std::string& reason) const {
  static std::set<std::pair<const KxMemberDescription*, std::string>> reported;
  if (reported.emplace(target.member, reason).second)
    ADD_FAILURE() << Describe() << ": " << reason << Activity::DescribeAll();
}

std::string Trial::Describe() const {
  const KxMemberDescription& member = *target.member;
  std::string list;
  for (size_t index = 0; index < arguments.size(); ++index) {
    list += index == 0 ? "" : ", ";
    list += ToUtf8(member.parameters[index].name) + " = " + arguments[index].label;
  }
  return specimen.kind->name + (member.IsWrite() ? ": put " : ": ") +
         ToUtf8(target.declarer->name) + "." + ToUtf8(member.name) + "(" + list + ")";
}

CComPtr<IDispatch> PartOf(const Specimen& specimen, const Target& target) {
  CComPtr<IDispatch> part;
  specimen.object->QueryInterface(target.queried->iid, reinterpret_cast<void**>(&part));
  return part;
}
