#pragma once

#include <string_view>

#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "featsvc/sheetmetal/rip_operations.h"
#include "features/sheetmetal/definition_base.h"
#include "idl/features/sheetmetal/rip.h"
#include "idl/features/sheetmetal/rip_serve.h"

class CKxRipFeature;
class CKxRipDefinition;
class IKxRipOperations;

// What a client passes for a point of a rip: a work point, a point of a sketch or of a 3D
// sketch, a vertex or an edge. E_INVALIDARG for null, E_FAIL for an object of no such kind. A
// refusal names `argument`, or, left empty, the argument that the member is about.
HRESULT KxReadRipPoint(IDispatch* object, KxRipPoint& point, std::wstring_view argument = {});

// A rip that a client describes before adding it: across a face until it is set to run at points.
class CKxTransientRipDefinition final
    : public KxAutomation<CKxSheetMetalTransientDefinitionBase, RipDefinition> {
 public:
  CKxTransientRipDefinition(CSheetMetalPvtFactory& owner, const MIxFACE& face);

  LONG TypeCode() const override { return kRipDefinitionObject; }

  // A definition whose defaults could not be read for want of memory is of no use; for any
  // other reason it goes without them.
  HRESULT CheckMade() const { return defaults_ == E_OUTOFMEMORY ? defaults_ : S_OK; }

  // The values for the host, with its points read again; E_FAIL without a face or a first point
  // where the kind needs one, E_INVALIDARG for a missing second point.
  HRESULT GetValues(KxRipValues& values) const;

  KX_MEMBERS(RipDefinition);

 private:
  HRESULT SetAtPoints(Face* face, IDispatch* first, IDispatch* second, const VARIANT& gap,
                      LONG direction, LONG type);

  MIxFACE face_;
  CComPtr<IDispatch> first_;
  CComPtr<IDispatch> second_;
  KxFeatureValue gap_;
  LONG offsetDirection_ = kDefaultExtentDirection;
  LONG ripType_ = kFaceExtentsRipType;
  HRESULT defaults_ = S_OK;
};

// What the two views of a rip's points share. A view reads its rip as long as the rip is of its
// kind; once the rip runs otherwise, each member gives E_FAIL.
class CKxRipTypeDefBase : public KxObject {
 public:
  explicit CKxRipTypeDefBase(CKxRipDefinition& owner);

  HRESULT get_Parent(RipDefinition** parent);
  HRESULT get_Gap(Parameter** gap);
  HRESULT get_OffsetDirection(PartFeatureExtentDirectionEnum* direction);
  HRESULT put_OffsetDirection(PartFeatureExtentDirectionEnum direction);
  // The first point, or the second.
  HRESULT GetPoint(bool first, IDispatch** point);
  HRESULT SetPoint(bool first, IDispatch* point);

 protected:
  virtual MBxRipType Kind() const = 0;
  // The rip while it is of this view's kind.
  HRESULT GetRip(RDxFeature*& rip) const;
};

// The point and gap of a rip of the model at one point.
class CKxSinglePointRipTypeDef final
    : public KxServe<SinglePointRipTypeDef, CKxRipTypeDefBase,
                     KxAutomation<CKxRipTypeDefBase, SinglePointRipTypeDef>> {
  using Served = KxServe<SinglePointRipTypeDef, CKxRipTypeDefBase,
                         KxAutomation<CKxRipTypeDefBase, SinglePointRipTypeDef>>;

 public:
  explicit CKxSinglePointRipTypeDef(CKxRipDefinition& owner) : Served(owner) {}

  LONG TypeCode() const override { return kSinglePointRipTypeDefObject; }

  HRESULT get_Point(IDispatch** point) override { return GetPoint(true, point); }
  HRESULT put_Point(IDispatch* point) override { return SetPoint(true, point); }

 private:
  MBxRipType Kind() const override { return MBxRipType::kSinglePoint; }
};

// The points and gap of a rip of the model from one point to another.
class CKxPointToPointRipTypeDef final
    : public KxServe<PointToPointRipTypeDef, CKxRipTypeDefBase,
                     KxAutomation<CKxRipTypeDefBase, PointToPointRipTypeDef>> {
  using Served = KxServe<PointToPointRipTypeDef, CKxRipTypeDefBase,
                         KxAutomation<CKxRipTypeDefBase, PointToPointRipTypeDef>>;

 public:
  explicit CKxPointToPointRipTypeDef(CKxRipDefinition& owner) : Served(owner) {}

  LONG TypeCode() const override { return kPointToPointRipTypeDefObject; }

  HRESULT get_StartPoint(IDispatch** point) override { return GetPoint(true, point); }
  HRESULT put_StartPoint(IDispatch* point) override { return SetPoint(true, point); }
  HRESULT get_EndPoint(IDispatch** point) override { return GetPoint(false, point); }
  HRESULT put_EndPoint(IDispatch* point) override { return SetPoint(false, point); }

 private:
  MBxRipType Kind() const override { return MBxRipType::kPointToPoint; }
};

// The definition of a rip of the model: it reads the rip, and edits it through the sheet-metal
// feature service, one transaction for each member.
class CKxRipDefinition final : public KxAutomation<KxObject, RipDefinition> {
 public:
  explicit CKxRipDefinition(CKxRipFeature& feature);

  LONG TypeCode() const override { return kRipDefinitionObject; }

  CKxRipFeature& Feature() const;
  // The first line of an edit: the rip and the host's family of rip edits.
  HRESULT BeginEdit(RDxFeature*& rip, IKxRipOperations*& operations) const;
  HRESULT GetRipType(MBxRipType& type) const;

  KX_MEMBERS(RipDefinition);

 private:
  HRESULT SetAtPoints(Face* face, IDispatch* first, IDispatch* second, const VARIANT& gap,
                      LONG direction, LONG type);

  KxKindChild<CKxRipTypeDefBase> typeDefinition_;
};
