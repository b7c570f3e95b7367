/*
 * Maintains copies of parameters whose sources live in another database. CopyParameters pairs the
 * existing copies with the requested sources through the attribute on each copy, deletes the
 * copies no longer wanted, makes the ones that lack and then brings all values up to date. Each
 * copy also depends on its copier, which is how the copier and its copies find each other.
 * LeaveCopiesAsOwn cuts both ties and turns the copies into user parameters.
 */
#include "partmodel/derived_parameters.h"

#include <unordered_map>

#include "apikit/early_return.h"
#include "idl/parameters/object_types.h"
#include "paramcore/attribute.h"
#include "paramcore/fragment.h"
#include "paramcore/node_set.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/simple_values.h"

namespace {

// Leads from a copy to its source, in another database.
class RDxSourceParameterAttribute : public RDxAttribute {
  RSE_OBJECT(RDxSourceParameterAttribute, RDxAttribute);

  explicit RDxSourceParameterAttribute(RDxScalar* source) : source_(source) {}
  RDxScalar* GetSource() const { return source_; }

 private:
  const RSeRef<RDxScalar> source_;
};

RSE_DEFINE_OBJECT(RDxSourceParameterAttribute);

std::wstring FreeName(const RDxFragment& fragment, const std::wstring& wanted) {
  std::wstring name = wanted;
  // The wanted name is tried first, then numbered ones: with Width and Width_1 taken, the result
  // is Width_2.
  for (int number = 1; RDxParamUtil::FindParameter(fragment, name); ++number) {
    name = wanted + L'_' + std::to_wstring(number);
  }
  return name;
}

RDxScalar* CreateAlike(RDxFragment& fragment, const RDxScalar& source) {
  switch (source.GetValueKind()) {
    case RDxValueKind::kNumeric:
      // Starts at 0 with the source's unit type; the real value arrives later through CopyValue.
      return fragment.Create<RDxReal>(0, static_cast<const RDxReal&>(source).GetUnitType());
    case RDxValueKind::kText:
      return fragment.Create<RDxSimpleString>();
    case RDxValueKind::kBoolean:
      return fragment.Create<RDxBool>();
    case RDxValueKind::kInteger:
      // Integer parameters have no copy here; the null return becomes E_INVALIDARG in MakeCopy.
      break;
  }
  return nullptr;
}

template <class Kind>
void CopyStoredValue(const RDxScalar& source, RDxScalar& copy) {
  // The cast picks the kind from the source, so the call does nothing for other kinds. The copy is
  // cast without a check, which holds because CreateAlike made it to match its source.
  const auto* stored = KxMetaCast<Kind>(&source);
  if (stored && !(static_cast<Kind&>(copy).GetValue() == stored->GetValue())) {
    static_cast<Kind&>(copy).SetValue(stored->GetValue());
  }
}

// Changes only what differs, so that copying again what is already so changes nothing.
HRESULT CopyValue(const RDxScalar& source, RDxScalar& copy) {
  if (copy.GetComment() != source.GetComment())
    copy.SetComment(source.GetComment());
  CopyStoredValue<RDxSimpleString>(source, copy);
  CopyStoredValue<RDxBool>(source, copy);
  const auto* real = KxMetaCast<RDxReal>(&source);
  // Text and boolean sources are finished at this point and leave with S_OK; the rest is for
  // numbers.
  KX_REQUIRE(real, S_OK);
  auto& number = static_cast<RDxReal&>(copy);
  if (!(number.GetUnitType() == real->GetUnitType()))
    KX_TRY(number.SetUnitType(real->GetUnitType()));
  KX_REQUIRE(number.GetValue() != real->GetValue(), S_OK);
  return number.SetValue(real->GetValue());
}

}  // namespace

RSE_DEFINE_OBJECT(RDxDirectedConstraint);
RSE_DEFINE_OBJECT(RDxDerivedCopier);
RSE_DEFINE_OBJECT(RDxDerivedParameterCopier);

HRESULT RDxDerivedCopier::CopyParameters(const std::wstring& sourcePath,
                                         const RDxScalars& sources) {
  if (*sourcePath_ != sourcePath)
    sourcePath_.Set(sourcePath);
  RDxNodeSet wanted;
  wanted.InsertAll(sources);
  std::unordered_map<const RDxScalar*, RDxScalar*> copies;
  RDxNodes unwanted;
  for (RDxScalar* copy : GetCopies()) {
    const RDxScalar* source = RDxDerivedPartUtil::GetParameterFromSourceComponent(*copy);
    if (wanted.Contains(source)) {
      copies.emplace(source, copy);
    } else {
      unwanted.push_back(copy);
    }
  }
  // Unwanted copies go before new ones are made, and a failure here ends the update with no copy
  // created.
  KX_TRY(RDxFragment::DeleteNodes(unwanted));

  for (RDxScalar* source : sources) {
    // A source without a copy gets a null entry, which MakeCopy fills through this reference. A
    // source listed twice therefore finds the copy from its first turn and does not get a second.
    RDxScalar*& copy = copies[source];
    if (!copy) {
      KX_TRY(MakeCopy(*source, copy));
    }
    KX_TRY(CopyValue(*source, *copy));
  }
  return S_OK;
}

void RDxDerivedCopier::LeaveCopiesAsOwn() {
  for (RDxScalar* copy : GetCopies()) {
    // The link is removed first, so GetParameterFromSourceComponent no longer leads from this
    // parameter to its old source.
    if (auto* link = KxFindAttribute<RDxSourceParameterAttribute>(copy))
      copy->RemoveAttribute(*link);
    copy->RemoveDependency(this);
    copy->SetRole(RDxParameterRole::kUser);
  }
}

HRESULT RDxDerivedCopier::MakeCopy(RDxScalar& source, RDxScalar*& copy) {
  copy = CreateAlike(*GetFragment(), source);
  KX_REQUIRE(copy, E_INVALIDARG);
  copy->AddDependency(this);
  copy->AddAttribute<RDxSourceParameterAttribute>(&source);
  // The dependency and the source link are in place before the copy is published under a free
  // name; its value is still the initial one until the caller runs CopyValue.
  return copy->Publish(RDxParameterRole::kDerived, FreeName(*GetFragment(), source.GetName()));
}

LONG RDxDerivedParameterCopier::GetTypeCode() const {
  return kDerivedParameterTableObject;
}

RDxScalars RDxDerivedParameterCopier::GetParameters() const {
  RDxScalars sources;
  for (const RDxScalar* copy : GetCopies()) {
    // Copies that lead to no source are left out, so the list can be shorter than the list of
    // copies.
    if (RDxScalar* source = RDxDerivedPartUtil::GetParameterFromSourceComponent(*copy)) {
      sources.push_back(source);
    }
  }
  return sources;
}

namespace RDxDerivedPartUtil {

bool IsDerivedParameter(const RDxScalar& parameter) {
  return parameter.GetRole() == RDxParameterRole::kDerived;
}

std::vector<RDxDirectedConstraint*> GetAllDerivedFolder(const RDxFragment& fragment) {
  const auto copiers = fragment.GetNodes().Items<RDxDerivedCopier>();
  return {copiers.begin(), copiers.end()};
}

RDxScalars GetDerivedParameters(const RDxDirectedConstraint& constraint) {
  return constraint.Dependents().Items<RDxScalar>();
}

RDxDirectedConstraint* GetDerivedParameterConstraint(const RDxScalar& parameter) {
  // Looks only for a copier directly before the parameter, the dependency that MakeCopy adds.
  return RDxFragment::GetImmediateKindOfPredecessor<RDxDerivedCopier>(parameter);
}

RDxScalar* GetParameterFromSourceComponent(const RDxScalar& parameter) {
  const auto* link = KxFindAttribute<RDxSourceParameterAttribute>(&parameter);
  // Null for a parameter that was never copied or that LeaveCopiesAsOwn has released.
  return link ? link->GetSource() : nullptr;
}

}  // namespace RDxDerivedPartUtil
