#pragma once

#include <functional>

#include "core/automation.h"
#include "core/child.h"
#include "core/object_support.h"
#include "features/sketched/rib/rib_values.h"
#include "idl/features/sketched/rib.h"

class CCalvoraPvtFactory;
class CKxBossSets;
class CKxRibFeature;

// What both kinds of rib definition share: setters that change one value of all of them.
class KxRibDefinitionBase : public KxAutomation<XObjectSupport, RibDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kRibDefinitionObject; }

  // Runs `change` over the values, which stay as they were when it fails.
  virtual HRESULT Edit(const std::function<HRESULT(KxRibValues&)>& change) = 0;

  HRESULT put_Body(SurfaceBody* body) override;
  HRESULT put_ExtentReversed(VARIANT_BOOL reversed) override;
  HRESULT put_Angle(VARIANT angle) override;
  HRESULT Reserved1(VARIANT* value) override;
  HRESULT Reserved2() override;
  HRESULT put_FlagOption(VARIANT_BOOL value) override;
  HRESULT put_ProfileDrivesExtent(VARIANT_BOOL drives) override;
  HRESULT put_ProfileCurves(IUnknown* curves) override;
  HRESULT put_Thickness(VARIANT thickness) override;
  HRESULT put_ThicknessSide(LONG side) override;
  HRESULT put_ModeOption(LONG option) override;
  HRESULT SetFiniteExtent(VARIANT distance) override;
  HRESULT SetDefaultExtent() override;
};

// A rib that a client describes before adding it, or a copy of the settings of a rib.
class CKxTransientRibDefinition final : public KxRibDefinitionBase {
 public:
  CKxTransientRibDefinition(KxObject& owner, KxRibValues values = {});

  const KxRibValues& Values() const { return values_; }
  HRESULT Edit(const std::function<HRESULT(KxRibValues&)>& change) override;

  HRESULT get_Body(SurfaceBody** body) override;
  HRESULT get_ExtentReversed(VARIANT_BOOL* reversed) override;
  HRESULT get_Angle(VARIANT* angle) override;
  HRESULT get_FlagOption(VARIANT_BOOL* value) override;
  HRESULT get_ExtentDistance(VARIANT* distance) override;
  HRESULT get_ExtentType(LONG* type) override;
  HRESULT get_ProfileDrivesExtent(VARIANT_BOOL* drives) override;
  HRESULT get_Parent(RibFeature** rib) override;
  HRESULT get_ProfileCurves(ObjectCollection** curves) override;
  HRESULT get_Thickness(VARIANT* thickness) override;
  HRESULT get_ThicknessSide(LONG* side) override;
  HRESULT Copy(RibDefinition** copy) override;
  HRESULT get_ModeOption(LONG* option) override;
  HRESULT get_BossSets(BossSets** sets) override;

 private:
  KxRibValues values_;
};

// The definition of a rib that is there: it reads the rib, and rebuilds it with one value
// changed.
class CKxRibDefinition final : public KxRibDefinitionBase {
 public:
  explicit CKxRibDefinition(CKxRibFeature& rib);
  ~CKxRibDefinition() override;

  CKxRibFeature& Feature() const;
  // The rib's settings, as a definition of the client's own would hold them.
  HRESULT Fill(KxRibValues& values);
  HRESULT Edit(const std::function<HRESULT(KxRibValues&)>& change) override;

  HRESULT get_Body(SurfaceBody** body) override;
  HRESULT get_ExtentReversed(VARIANT_BOOL* reversed) override;
  HRESULT get_Angle(VARIANT* angle) override;
  HRESULT put_Angle(VARIANT angle) override;
  HRESULT get_FlagOption(VARIANT_BOOL* value) override;
  HRESULT get_ExtentDistance(VARIANT* distance) override;
  HRESULT get_ExtentType(LONG* type) override;
  HRESULT get_ProfileDrivesExtent(VARIANT_BOOL* drives) override;
  HRESULT get_Parent(RibFeature** rib) override;
  HRESULT get_ProfileCurves(ObjectCollection** curves) override;
  HRESULT get_Thickness(VARIANT* thickness) override;
  HRESULT put_Thickness(VARIANT thickness) override;
  HRESULT get_ThicknessSide(LONG* side) override;
  HRESULT Copy(RibDefinition** copy) override;
  HRESULT get_ModeOption(LONG* option) override;
  HRESULT get_BossSets(BossSets** sets) override;

  // The state at the slot as a Parameter in a VT_DISPATCH.
  HRESULT GetParameter(RDxStateSlot<RDxReal> slot, VARIANT* result);

 private:
  // Which of the rib's two groups is which.
  struct Groups {
    bool extentReversed = false;
    RDxRibTerminationEnum extentEnd = RDxRibTerminationEnum::kDistance;
    RDxReal* extentDistance = nullptr;
    RDxReal* thickness = nullptr;
    bool thicknessReversed = false;
    RDxRibTerminationEnum thicknessEnd = RDxRibTerminationEnum::kDistance;
  };
  HRESULT ReadGroups(Groups& groups) const;
  HRESULT ReadValue(RDxReal* real, KxRibValue& value);
  HRESULT WrapParameter(RDxReal* real, VARIANT* result);

  KxChild<CKxBossSets> bossSets_;
};

// The boss set of a rib, which the rib's live definition hands out.
class CKxBossSets final : public KxAutomation<KxObject, BossSets> {
 public:
  explicit CKxBossSets(CKxRibDefinition& definition);

  LONG TypeCode() const override { return kBossSetsObject; }

  CKxRibDefinition& Definition() const;

  KX_MEMBERS(BossSets);
};

// The bosses of a rib; it reads the rib afresh at every call.
class CKxBossSet final : public KxAutomation<XObjectSupport, BossSet> {
 public:
  explicit CKxBossSet(CKxBossSets& owner);

  LONG TypeCode() const override { return kBossSetObject; }

  KX_MEMBERS(BossSet);

 private:
  CKxRibDefinition& Definition() const;
};

// Sketch points of the part as the boss points of a rib. E_INVALIDARG, naming the argument, for
// none, for an item that is none and for a point of another document.
HRESULT KxReadBossPoints(const CCalvoraPvtFactory* factory, ObjectCollection* points,
                         std::wstring_view argument, RDxSketchOccGeoms& read);
