#pragma once

#include <optional>

#include "core/object.h"
#include "dsgmodel/features/sheetmetal/face.h"
#include "dsgmodel/profile/profile.h"
#include "featsvc/feature_value.h"
#include "features/sheetmetal/feature_base.h"
#include "features/sheetmetal/private_factory.h"
#include "idl/features/sheetmetal/styles.h"
#include "modelquery/entity.h"

class MBxBend;
class MBxUnfoldStyleState;
class MBxUserSettingsAttribute;
struct Profile;

// The sheet-metal private factory of a document, as the object that transient definitions
// belong to; E_FAIL in a document without one.
HRESULT KxGetSheetMetalPvtFactoryObject(CCalvoraPvtFactory* factory,
                                        CComPtr<CSheetMetalPvtFactory>& result);

// The operation of a new sheet of the document's part: it starts a body in a part that has no
// solid yet, and joins one after. E_FAIL without the part.
HRESULT KxGetNewSheetOperation(CCalvoraPvtFactory* factory, LONG& operation);

// A client's profile for a sheet: E_INVALIDARG unless it is a profile of the factory's document
// whose loops all close.
HRESULT KxProfileFromObject(const CCalvoraPvtFactory* factory, IUnknown* object,
                            RDxProfile*& profile);

// The code of the side that a sheet stands on, as its state keeps it. A side that no code stands
// for, or none, is refused with E_FAIL rather than left unanswered.
HRESULT KxGetOffsetDirection(const std::optional<MBxOffsetDirectionType>& side,
                             PartFeatureExtentDirectionEnum* direction);

// What the definition of a sheet-metal feature of the model shares, whatever its kind: the way
// to its feature, the model feature and the sheet-metal feature service, and the members of its
// style and unfold method. A kind's live definition derives from it and serves its members:
//
//   class CKxFlangeDefinition final
//       : public KxServe<FlangeDefinition, CKxSheetMetalFeatureDefinitionBase,
//                        KxAutomation<CKxSheetMetalFeatureDefinitionBase, FlangeDefinition>> {
//
// A definition made as part of another (the bend of a face) has that one as its owner and
// reaches the feature through it.
//
// Its feature is a group (CKxSheetMetalFeatureBase) or a feature of one kind (CKxPartFeature).
class CKxSheetMetalFeatureDefinitionBase : public KxObject {
 public:
  explicit CKxSheetMetalFeatureDefinitionBase(CKxPartFeatureBase& feature)
      : KxObject(KxOwner(&feature)), feature_(&feature) {}
  // By pointer: a reference would make it a copy constructor, which is not inherited.
  explicit CKxSheetMetalFeatureDefinitionBase(CKxSheetMetalFeatureDefinitionBase* parent)
      : KxObject(KxOwner(parent)), parent_(parent) {}

  // Its own feature, or its parent's.
  CKxPartFeatureBase& GetFeature() const;
  // The definition that it is part of; null for a feature's own.
  CKxSheetMetalFeatureDefinitionBase* GetParentDefinition() const { return parent_; }
  // The group node of a grouped feature; null for a feature of one kind.
  MBxBaseFlangeFeature* GetBaseFlangeNode() const;
  // The bend of its group; E_FAIL for a feature without one.
  HRESULT GetGroupBend(const MBxBend*& bend) const;
  // The radius of its group's bend, as a client's parameter.
  HRESULT HandOutGroupBendRadius(VARIANT* radius);
  // The unfold method that its group's bend keeps, for the kinds whose bend has it.
  HRESULT GetGroupBendUnfoldStyleState(const MBxUnfoldStyleState*& state) const;
  // The operation of the sheet that stands for its feature: one that starts its body, or one
  // that joins; E_FAIL for a sheet of any other operation.
  HRESULT GetSheetOperation(const RDxFeature& sheet, FeatureOperationEnum* operation) const;
  // Null while the model feature is gone.
  RDxFeature* GetInternalFeature() const { return GetFeature().GetInternalFeature(); }
  IKxComponentOccurrence* GetContextOccurrence() const { return GetFeature().Occurrence(); }
  HRESULT GetSheetMetalService(IKxSheetMetalFeatureService*& service) const;
  HRESULT GetSheetMetalPvtFactory(CComPtr<_IKxSheetMetalPvtFactory>& factory);
  HRESULT GetUserSettings(MBxUserSettingsAttribute*& settings) const;

  // The kinds of edge that a reader of a client's edges takes.
  enum EdgeKind : LONG {
    kAnyEdge = 0x1401,
    kLinearEdge = 0x1402,
    kCircularEdge = 0x1404,
    kEllipticalEdge = 0x1406,
    kSplineEdge = 0x1408,
  };
  // The edges of a client's collection, each once, in its order; E_FAIL for an item that is no
  // edge of the kind.
  static HRESULT CollectEdges(IUnknown* collection, std::vector<MIxEDGE>& edges, LONG kind);
  // The same for a client's argument, refused with E_INVALIDARG, which says why of `argument`:
  // none, an item that is no edge of the kind, or (given `document`) one of another document.
  static HRESULT ReadEdges(IUnknown* collection, std::vector<MIxEDGE>& edges, LONG kind,
                           std::wstring_view argument,
                           const CCalvoraPvtFactory* document = nullptr);
  // The edge that a client's object stands for; null for an object of the model that is no edge.
  // E_FAIL for one that is no automation object; the failure of its way back to the model.
  static HRESULT GetEdgeOf(IUnknown* object, MIxEDGE& edge);

  // A definition that keeps children by their model object lets one go.
  virtual void EraseCachedChild(const RSeFatTransactedRef&) {}
  // The edges that the widths of a kind cover where they are not kept by edge (a hem's); E_FAIL
  // for the kinds that have none.
  virtual HRESULT CollectWidthEdges(std::vector<MIxEDGE>&) const { return E_FAIL; }
  // The unfold method of its own that the feature keeps; E_NOTIMPL for kinds that have none.
  virtual HRESULT GetUnfoldStyleState(const MBxUnfoldStyleState*& state);

  HRESULT get_Parent(IDispatch** parent);
  HRESULT get_UnfoldMethod(UnfoldMethod** method);
  HRESULT get_HasUnfoldMethod(VARIANT_BOOL* has);
  HRESULT get_UseDefaultSheetMetalStyle(VARIANT_BOOL* value);
  HRESULT put_UseDefaultSheetMetalStyle(VARIANT_BOOL value);
  HRESULT get_SheetMetalStyle(SheetMetalStyle** style);
  HRESULT put_SheetMetalStyle(SheetMetalStyle* style);

 private:
  // The body that the feature starts, which alone may take a style of its own.
  HRESULT GetStartedBody(RDxBody*& body) const;

  CKxPartFeatureBase* feature_ = nullptr;
  CKxSheetMetalFeatureDefinitionBase* parent_ = nullptr;
};

// What a client's definition of a sheet-metal feature shares: it belongs to the document's
// sheet-metal private factory, from which it reaches the sheet-metal feature service and the
// active style and unfold method, which give it its defaults.
class CKxSheetMetalTransientDefinitionBase : public KxObject {
 public:
  explicit CKxSheetMetalTransientDefinitionBase(CSheetMetalPvtFactory& owner)
      : KxObject(KxOwner(&owner)) {}
  // One made as part of another (the bend of a face), which is its owner.
  // By pointer: a reference would make it a copy constructor, which is not inherited.
  explicit CKxSheetMetalTransientDefinitionBase(CKxSheetMetalTransientDefinitionBase* parent)
      : KxObject(KxOwner(parent)), parent_(parent) {}

  CSheetMetalPvtFactory& GetSheetMetalPvtFactory() const {
    return parent_ ? parent_->GetSheetMetalPvtFactory() : OwnerAs<CSheetMetalPvtFactory>();
  }
  // Null for one of its own.
  CKxSheetMetalTransientDefinitionBase* GetParentDefinition() const { return parent_; }
  HRESULT GetActiveSheetMetalStyle(CComPtr<SheetMetalStyle>& style) const;
  HRESULT GetActiveUnfoldMethod(CComPtr<UnfoldMethod>& method) const;
  HRESULT GetSheetMetalService(IKxSheetMetalFeatureService*& service) const;
  // A client's measure as an expression and its value; a bare number keeps no text.
  HRESULT ReadValue(const VARIANT& value, RDxUnitKind kind, std::wstring& text,
                    double& number) const;
  // The same for a measure that must be above 0; E_INVALIDARG for one that is not.
  HRESULT ReadPositiveValue(const VARIANT& value, RDxUnitKind kind, KxFeatureValue& read) const;

 private:
  CKxSheetMetalTransientDefinitionBase* parent_ = nullptr;
};

// S_OK for False: a definition's HasUnfoldMethod only gives its unfold method up (True is
// refused, E_INVALIDARG, saying so), and a method is chosen by giving UnfoldMethod.
HRESULT KxRequireUnfoldMethodGivenUp(VARIANT_BOOL has);
