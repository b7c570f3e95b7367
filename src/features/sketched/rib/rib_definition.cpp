#include "features/sketched/rib/rib_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/sketch_items.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/views.h"
#include "features/sketched/rib/rib_feature.h"
#include "idl/collections.h"
#include "idl/topology.h"
#include "paramcore/parameters/real.h"
#include "parameters/parameter_object.h"
#include "platform/atl/com_bstr.h"

namespace {

// A made rib keeps the body that it joins; it loses it when that body is deleted.
HRESULT RefuseMissingBody() {
  return KxFailBecause(E_FAIL, L"the rib joins no body: it had none, or that body is deleted");
}

}  // namespace

// The setters that both kinds share.

HRESULT KxRibDefinitionBase::put_Body(SurfaceBody* body) {
  return Edit([&](KxRibValues& values) { return KxRibSettings::SetBody(Factory(), body, values); });
}

HRESULT KxRibDefinitionBase::put_ExtentReversed(VARIANT_BOOL reversed) {
  return Edit([&](KxRibValues& values) {
    values.extentReversed = reversed != VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT KxRibDefinitionBase::put_Angle(VARIANT angle) {
  return Edit([&](KxRibValues& values) {
    return KxRibSettings::SetValue(Factory(), angle, RDxUnitKind::kAngle, {}, values.angle);
  });
}

HRESULT KxRibDefinitionBase::Reserved1(VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  return KxNotImplemented();
}

HRESULT KxRibDefinitionBase::Reserved2() {
  return KxNotImplemented();
}

HRESULT KxRibDefinitionBase::put_FlagOption(VARIANT_BOOL value) {
  return Edit([&](KxRibValues& values) {
    values.flagOption = value != VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT KxRibDefinitionBase::put_ProfileDrivesExtent(VARIANT_BOOL drives) {
  return Edit([&](KxRibValues& values) {
    values.profileCarriesThickness = drives == VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT KxRibDefinitionBase::put_ProfileCurves(IUnknown* curves) {
  return Edit([&](KxRibValues& values) {
    return KxRibSettings::SetProfileCurves(Factory(), curves, values);
  });
}

HRESULT KxRibDefinitionBase::put_Thickness(VARIANT thickness) {
  return Edit([&](KxRibValues& values) {
    return KxRibSettings::SetValue(Factory(), thickness, RDxUnitKind::kLength, L"Thickness",
                                   values.thickness);
  });
}

HRESULT KxRibDefinitionBase::put_ThicknessSide(LONG side) {
  return Edit([&](KxRibValues& values) { return KxRibSettings::SetThicknessSide(side, values); });
}

HRESULT KxRibDefinitionBase::put_ModeOption(LONG option) {
  return Edit([&](KxRibValues& values) { return KxRibSettings::SetModeOption(option, values); });
}

HRESULT KxRibDefinitionBase::SetFiniteExtent(VARIANT distance) {
  return Edit([&](KxRibValues& values) {
    return KxRibSettings::SetFiniteExtent(Factory(), distance, values);
  });
}

HRESULT KxRibDefinitionBase::SetDefaultExtent() {
  return Edit([&](KxRibValues& values) {
    values.extentType = kRibDefaultExtent;
    return S_OK;
  });
}

// A definition of the client's own.

CKxTransientRibDefinition::CKxTransientRibDefinition(KxObject& owner, KxRibValues values)
    : KxRibDefinitionBase(owner), values_(std::move(values)) {}

HRESULT CKxTransientRibDefinition::Edit(const std::function<HRESULT(KxRibValues&)>& change) {
  KxRibValues changed = values_;
  KX_TRY(change(changed));
  values_ = std::move(changed);
  return S_OK;
}

HRESULT CKxTransientRibDefinition::get_Body(SurfaceBody** body) {
  return KxRibSettings::GetBody(Factory(), values_, body);
}

HRESULT CKxTransientRibDefinition::get_ExtentReversed(VARIANT_BOOL* reversed) {
  return KxGetFlag(values_.extentReversed, reversed);
}

HRESULT CKxTransientRibDefinition::get_Angle(VARIANT* angle) {
  return KxRibSettings::GetValue(values_.angle, angle);
}

HRESULT CKxTransientRibDefinition::get_FlagOption(VARIANT_BOOL* value) {
  return KxGetFlag(values_.flagOption, value);
}

HRESULT CKxTransientRibDefinition::get_ExtentDistance(VARIANT* distance) {
  return KxRibSettings::GetValue(values_.extentDistance, distance);
}

HRESULT CKxTransientRibDefinition::get_ExtentType(LONG* type) {
  return KxGetValue(values_.extentType, type);
}

HRESULT CKxTransientRibDefinition::get_ProfileDrivesExtent(VARIANT_BOOL* drives) {
  return KxGetFlag(!values_.profileCarriesThickness, drives);
}

HRESULT CKxTransientRibDefinition::get_Parent(RibFeature** rib) {
  return KxGetNullObject(rib);
}

HRESULT CKxTransientRibDefinition::get_ProfileCurves(ObjectCollection** curves) {
  return KxRibSettings::GetProfileCurves(Factory(), values_.profileCurves, nullptr, curves);
}

HRESULT CKxTransientRibDefinition::get_Thickness(VARIANT* thickness) {
  return KxRibSettings::GetValue(values_.thickness, thickness);
}

HRESULT CKxTransientRibDefinition::get_ThicknessSide(LONG* side) {
  return KxGetValue(KxRibSettings::GetThicknessSide(values_), side);
}

HRESULT CKxTransientRibDefinition::Copy(RibDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_FAIL;
}

HRESULT CKxTransientRibDefinition::get_ModeOption(LONG* option) {
  return KxGetValue(values_.modeOption ? kRibModeOption2 : kRibModeOption1, option);
}

HRESULT CKxTransientRibDefinition::get_BossSets(BossSets** sets) {
  return KxGetNullObjectNotImplemented(sets);
}

// The definition of a rib.

CKxRibDefinition::CKxRibDefinition(CKxRibFeature& rib) : KxRibDefinitionBase(rib) {}

CKxRibDefinition::~CKxRibDefinition() = default;

CKxRibFeature& CKxRibDefinition::Feature() const {
  return OwnerAs<CKxRibFeature>();
}

HRESULT CKxRibDefinition::ReadGroups(Groups& groups) const {
  const RDxFeature* rib = Feature().GetInternalFeature();
  KX_REQUIRE(rib, E_FAIL);
  const RDxRibWireSet* wires = rib->GetState(RDxRib::kWireSet);
  const RDxRibProfile* profile = wires ? wires->GetProfile() : nullptr;
  const std::optional<bool> carries = rib->GetValue(RDxRib::kProfileCarriesThickness);
  const std::optional<bool> reverse = rib->GetValue(RDxRib::kReverse);
  const std::optional<int> termination = rib->GetValue(RDxRib::kTermination);
  KX_REQUIRE(profile && carries && reverse && termination, E_FAIL);
  const auto ownEnd = static_cast<RDxRibTerminationEnum>(*termination);
  RDxReal* own = rib->GetState(RDxRib::kLength);
  if (*carries) {
    groups = {*reverse,
              ownEnd,
              own,
              profile->GetDepth(),
              profile->GetReverse(),
              profile->GetTerminationType()};
  } else {
    groups = {profile->GetReverse(),
              profile->GetTerminationType(),
              profile->GetDepth(),
              own,
              *reverse,
              ownEnd};
  }
  return S_OK;
}

HRESULT CKxRibDefinition::ReadValue(RDxReal* real, KxRibValue& value) {
  KX_REQUIRE(real && Factory(), E_FAIL);
  CComPtr<Parameter> parameter;
  KX_TRY(KxGetParameterObject(*Factory(), real, &parameter));
  CComBSTR text;
  KX_TRY(parameter->get_Expression(&text));
  value = {text.m_str ? std::wstring(text.m_str) : std::wstring(), real->GetValue()};
  return S_OK;
}

HRESULT CKxRibDefinition::Fill(KxRibValues& values) {
  const RDxFeature* rib = Feature().GetInternalFeature();
  KX_REQUIRE(rib, E_FAIL);
  RDxBody* body = rib->GetState(RDxRib::kBody);
  KX_REQUIRE(body, RefuseMissingBody());
  Groups groups;
  KX_TRY(ReadGroups(groups));
  KxRibValues read;
  read.body = body;
  read.profileCarriesThickness = rib->GetValue(RDxRib::kProfileCarriesThickness).value_or(true);
  read.extentReversed = groups.extentReversed;
  read.extentType =
      groups.extentEnd == RDxRibTerminationEnum::kDistance ? kRibFiniteExtent : kRibDefaultExtent;
  if (read.extentType == kRibFiniteExtent) {
    KX_TRY(ReadValue(groups.extentDistance, read.extentDistance));
  }
  KX_TRY(ReadValue(groups.thickness, read.thickness));
  read.thicknessSymmetric = groups.thicknessEnd == RDxRibTerminationEnum::kSymmetric;
  read.thicknessSecondSide = !read.thicknessSymmetric && groups.thicknessReversed;
  const std::optional<bool> flag = rib->GetValue(RDxRib::kFlagOption);
  const std::optional<bool> mode = rib->GetValue(RDxRib::kModeOption);
  KX_REQUIRE(flag && mode, E_FAIL);
  read.flagOption = *flag;
  read.modeOption = *mode;
  KX_TRY(ReadValue(rib->GetState(RDxRib::kAngle), read.angle));
  for (const RDxCurve2Traversal* step :
       rib->GetState(RDxRib::kWireSet)->GetProfile()->GetTraversals()) {
    KX_REQUIRE(step->GetCurve().GetGeometry(), E_FAIL);
    read.profileCurves.push_back(step->GetCurve());
  }
  if (const RDxPoint2dSet* points = rib->GetState(RDxRib::kBossPoints)) {
    for (const RDxSketchOccGeom& point : points->GetPoints()) {
      KX_REQUIRE(point.GetGeometry(),
                 KxFailBecause(E_INVALIDARG, L"a boss point of the rib is deleted"));
      read.bossPoints.push_back(point);
    }
  }
  KX_TRY(ReadValue(rib->GetState(RDxRib::kBossPrimaryLength), read.bossPrimaryLength));
  KX_TRY(ReadValue(rib->GetState(RDxRib::kBossSecondaryLength), read.bossSecondaryLength));
  KX_TRY(ReadValue(rib->GetState(RDxRib::kBossAngle), read.bossAngle));
  values = std::move(read);
  return S_OK;
}

HRESULT CKxRibDefinition::Edit(const std::function<HRESULT(KxRibValues&)>& change) {
  KxRibValues values;
  KX_TRY(Fill(values));
  KX_TRY(change(values));
  return Feature().ApplyDefinition(values);
}

HRESULT CKxRibDefinition::WrapParameter(RDxReal* real, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_REQUIRE(real && Factory(), E_FAIL);
  CComPtr<Parameter> parameter;
  KX_TRY(KxGetParameterObject(*Factory(), real, &parameter));
  return CComVariant(parameter.p).Detach(result);
}

HRESULT CKxRibDefinition::GetParameter(RDxStateSlot<RDxReal> slot, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  const RDxFeature* rib = Feature().GetInternalFeature();
  return WrapParameter(rib ? rib->GetState(slot) : nullptr, result);
}

HRESULT CKxRibDefinition::get_Body(SurfaceBody** body) {
  KX_CLEAR_OUT(body);
  const RDxFeature* rib = Feature().GetInternalFeature();
  KX_REQUIRE(rib && Factory(), E_FAIL);
  const RDxBody* stored = rib->GetState(RDxRib::kBody);
  KX_REQUIRE(stored, RefuseMissingBody());
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  return objects->ObjectFromEntity(stored->GetEntity(), Feature().Occurrence(),
                                   KX_IID_AND_OUT(body));
}

HRESULT CKxRibDefinition::get_ExtentReversed(VARIANT_BOOL* reversed) {
  KX_CLEAR_OUT(reversed);
  Groups groups;
  KX_TRY(ReadGroups(groups));
  return KxGetFlag(groups.extentReversed, reversed);
}

HRESULT CKxRibDefinition::get_Angle(VARIANT* angle) {
  return GetParameter(RDxRib::kAngle, angle);
}

HRESULT CKxRibDefinition::put_Angle(VARIANT) {
  return KxNotImplemented();
}

HRESULT CKxRibDefinition::get_FlagOption(VARIANT_BOOL* value) {
  return Feature().GetStateFlag(RDxRib::kFlagOption, value);
}

HRESULT CKxRibDefinition::get_ExtentDistance(VARIANT* distance) {
  KX_REQUIRE(distance, E_INVALIDARG);
  Groups groups;
  KX_TRY(ReadGroups(groups));
  KX_REQUIRE(groups.extentEnd == RDxRibTerminationEnum::kDistance, E_FAIL);
  return WrapParameter(groups.extentDistance, distance);
}

HRESULT CKxRibDefinition::get_ExtentType(LONG* type) {
  KX_CLEAR_OUT(type);
  Groups groups;
  KX_TRY(ReadGroups(groups));
  return KxGetValue(
      groups.extentEnd == RDxRibTerminationEnum::kDistance ? kRibFiniteExtent : kRibDefaultExtent,
      type);
}

HRESULT CKxRibDefinition::get_ProfileDrivesExtent(VARIANT_BOOL* drives) {
  KX_CLEAR_OUT(drives);
  bool carries = false;
  KX_TRY(Feature().GetStateValue(RDxRib::kProfileCarriesThickness, carries));
  return KxGetFlag(!carries, drives);
}

HRESULT CKxRibDefinition::get_Parent(RibFeature** rib) {
  return KxHandOut(&Feature(), rib);
}

HRESULT CKxRibDefinition::get_ProfileCurves(ObjectCollection** curves) {
  KX_CLEAR_OUT(curves);
  const RDxFeature* rib = Feature().GetInternalFeature();
  const RDxRibWireSet* wires = rib ? rib->GetState(RDxRib::kWireSet) : nullptr;
  const RDxRibProfile* profile = wires ? wires->GetProfile() : nullptr;
  KX_REQUIRE(profile, E_FAIL);
  RDxSketchOccGeoms listed;
  for (const RDxCurve2Traversal* step : profile->GetTraversals()) {
    listed.push_back(step->GetCurve());
  }
  return KxRibSettings::GetProfileCurves(Factory(), listed, Feature().Occurrence(), curves);
}

HRESULT CKxRibDefinition::get_Thickness(VARIANT* thickness) {
  KX_REQUIRE(thickness, E_INVALIDARG);
  VariantInit(thickness);
  Groups groups;
  KX_TRY(ReadGroups(groups));
  return WrapParameter(groups.thickness, thickness);
}

HRESULT CKxRibDefinition::put_Thickness(VARIANT) {
  return KxNotImplemented();
}

HRESULT CKxRibDefinition::get_ThicknessSide(LONG* side) {
  KX_CLEAR_OUT(side);
  Groups groups;
  KX_TRY(ReadGroups(groups));
  KxRibValues values;
  values.thicknessSymmetric = groups.thicknessEnd == RDxRibTerminationEnum::kSymmetric;
  values.thicknessSecondSide = groups.thicknessReversed;
  return KxGetValue(KxRibSettings::GetThicknessSide(values), side);
}

HRESULT CKxRibDefinition::Copy(RibDefinition** copy) {
  KX_CLEAR_OUT(copy);
  KxRibValues values;
  KX_TRY(Fill(values));
  return KxHandOutMade(KxNew<CKxTransientRibDefinition>(Feature(), std::move(values)),
                       KX_IID_AND_OUT(copy));
}

HRESULT CKxRibDefinition::get_ModeOption(LONG* option) {
  KX_CLEAR_OUT(option);
  bool mode = false;
  KX_TRY(Feature().GetStateValue(RDxRib::kModeOption, mode));
  return KxGetValue(mode ? kRibModeOption2 : kRibModeOption1, option);
}

HRESULT CKxRibDefinition::get_BossSets(BossSets** sets) {
  return KxHandOut(bossSets_.GetOrCreate(*this), sets);
}

// Boss sets.

HRESULT KxReadBossPoints(const CCalvoraPvtFactory* factory, ObjectCollection* points,
                         std::wstring_view argument, RDxSketchOccGeoms& read) {
  KX_REQUIRE(points, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  return KxForEachItem(points, [&](IUnknown* item) -> HRESULT {
    KX_REQUIRE(KxAnswers(item, kSketchEntityId),
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                L"points of a sketch"));
    const RDxGeometry2* geometry = KxGetSketchGeometryOfApiObject(item);
    KX_REQUIRE(geometry, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone));
    KX_REQUIRE(KxIsA<RDxPoint2>(geometry),
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                L"points of a sketch"));
    KX_TRY(KxRequireOwnNode(factory, geometry, argument));
    read.emplace_back(geometry);
    return S_OK;
  });
}

CKxBossSets::CKxBossSets(CKxRibDefinition& definition) : KxAutomation(definition) {}

CKxRibDefinition& CKxBossSets::Definition() const {
  return OwnerAs<CKxRibDefinition>();
}

HRESULT CKxBossSets::get_Count(LONG* count) {
  KX_TRY(KxGetValue(0, count));
  const RDxFeature* rib = Definition().Feature().GetInternalFeature();
  KX_REQUIRE(rib, S_FALSE);
  const RDxPoint2dSet* points = rib->GetState(RDxRib::kBossPoints);
  return KxGetValue(points && !points->GetPoints().empty() ? 1 : 0, count);
}

HRESULT CKxBossSets::get_Item(LONG index, BossSet** set) {
  KX_CLEAR_OUT(set);
  KX_REQUIRE(index >= 1,
             KxRefuseArgument(E_INVALIDARG, L"index", KxArgumentFault::kOutOfRange, L"from 1"));
  return KxHandOutMade(KxNew<CKxBossSet>(*this), KX_IID_AND_OUT(set));
}

HRESULT CKxBossSets::get__NewEnum(IUnknown** enumerator) {
  KX_CLEAR_OUT(enumerator);
  CComPtr<BossSet> set;
  KX_TRY(get_Item(1, &set));
  return KxMakeVariantEnumerator({CComVariant(set.p)}, enumerator);
}

HRESULT CKxBossSets::Add(ObjectCollection* points, VARIANT, VARIANT primaryLength,
                         VARIANT secondaryLength, VARIANT angle, BossSet** set) {
  KX_CLEAR_OUT(set);
  KX_REQUIRE(points, KxRefuseArgument(E_INVALIDARG, L"points", KxArgumentFault::kNotGiven));
  LONG count = 0;
  KX_TRY(points->get_Count(&count));
  KX_REQUIRE(count > 0, KxRefuseArgument(E_INVALIDARG, L"points", KxArgumentFault::kEmpty));
  RDxSketchOccGeoms read;
  KX_TRY(KxReadBossPoints(Factory(), points, L"points", read));
  CCalvoraPvtFactory* factory = Factory();
  KX_TRY(Definition().Edit([&](KxRibValues& values) -> HRESULT {
    using enum RDxUnitKind;
    values.bossPoints = read;
    KX_TRY(KxRibSettings::SetValue(factory, primaryLength, kLength, {}, values.bossPrimaryLength));
    KX_TRY(
        KxRibSettings::SetValue(factory, secondaryLength, kLength, {}, values.bossSecondaryLength));
    return KxRibSettings::SetValue(factory, angle, kAngle, {}, values.bossAngle);
  }));
  return get_Item(1, set);
}

CKxBossSet::CKxBossSet(CKxBossSets& owner) : KxAutomation(owner) {}

CKxRibDefinition& CKxBossSet::Definition() const {
  return OwnerAs<CKxBossSets>().Definition();
}

HRESULT CKxBossSet::get_Parent(RibDefinition** definition) {
  return KxHandOut(&Definition(), definition);
}

HRESULT CKxBossSet::Reserved1() {
  return KxNotImplemented();
}

HRESULT CKxBossSet::get_BossPoints(ObjectCollection** points) {
  KX_CLEAR_OUT(points);
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  const RDxFeature* rib = Definition().Feature().GetInternalFeature();
  const RDxPoint2dSet* set = rib ? rib->GetState(RDxRib::kBossPoints) : nullptr;
  KxObjectList objects;
  for (const RDxSketchOccGeom& point : set ? set->GetPoints() : RDxSketchOccGeoms()) {
    CComPtr<IUnknown> object;
    KX_TRY(
        factory->GetSketchGeometryObject(RDxIGeometry2(point), nullptr, KX_IID_AND_OUT(&object)));
    objects.push_back(object);
  }
  return KxCreate<CKxObjectCollection>(points, std::move(objects));
}

HRESULT CKxBossSet::put_BossPoints(ObjectCollection* points) {
  RDxSketchOccGeoms read;
  KX_TRY(KxReadBossPoints(Factory(), points, L"BossPoints", read));
  return Definition().Edit([&](KxRibValues& values) {
    values.bossPoints = read;
    return S_OK;
  });
}

HRESULT CKxBossSet::get_PrimaryLength(VARIANT* length) {
  return Definition().GetParameter(RDxRib::kBossPrimaryLength, length);
}

HRESULT CKxBossSet::put_PrimaryLength(VARIANT length) {
  return Definition().Edit([&](KxRibValues& values) {
    return KxRibSettings::SetValue(Factory(), length, RDxUnitKind::kLength, {},
                                   values.bossPrimaryLength);
  });
}

HRESULT CKxBossSet::get_SecondaryLength(VARIANT* length) {
  return Definition().GetParameter(RDxRib::kBossSecondaryLength, length);
}

HRESULT CKxBossSet::put_SecondaryLength(VARIANT length) {
  return Definition().Edit([&](KxRibValues& values) {
    return KxRibSettings::SetValue(Factory(), length, RDxUnitKind::kLength, {},
                                   values.bossSecondaryLength);
  });
}

HRESULT CKxBossSet::get_Angle(VARIANT* angle) {
  return Definition().GetParameter(RDxRib::kBossAngle, angle);
}

HRESULT CKxBossSet::put_Angle(VARIANT angle) {
  return Definition().Edit([&](KxRibValues& values) {
    return KxRibSettings::SetValue(Factory(), angle, RDxUnitKind::kAngle, {}, values.bossAngle);
  });
}
