#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "dsgmodel/features/placed/fillet.h"
#include "featsvc/feature_value.h"
#include "features/base/feature_owner.h"
#include "idl/features/placed/fillet.h"
#include "modelquery/entity.h"
#include "platform/atl/com_variant.h"

class CKxFilletFeature;
class IKxFeatureCreator;
class IKxFeatureService;
struct IKxComponentOccurrence;
class CKxFilletDefinition;
class CKxFilletSetbackVertex;

// A radius, distance or position as a client gives it: a number, a text or a parameter.
HRESULT KxReadFilletValue(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                          KxFeatureValue& result);

// The radius sets, face sets and corners of a fillet exist in two modes: a client's, made by a
// definition of its own and holding what it was given, and a fillet's, which reads the feature.
// An object of the second kind knows its position among its kind; the model does the rest.

// Edges of an edge fillet with one radius, or with a start and an end radius.
class CKxFilletRadiusEdgeSet : public KxObject {
 public:
  CKxFilletRadiusEdgeSet(CKxFilletDefinition& owner, bool transient, std::size_t number);

  bool IsTransient() const { return transient_; }
  IDispatch* EdgesObject() const { return edges_; }
  IKxComponentOccurrence* ContextOccurrence() const;
  void SetEdgesObject(IDispatch* edges) { edges_ = edges; }

  // A client's continuity, until the client sets another.
  LONG continuity = kTangentFilletContinuity;

 protected:
  CKxFilletDefinition& Definition() const;
  std::size_t Number() const { return number_; }
  // The internal set that this one stands for; null once it is gone.
  template <class Entry>
  Entry* LiveEntry() const;
  HRESULT ListLiveEdges(const RDxEdgeSet* edges, IDispatch** result);
  template <class Entry>
  HRESULT ReadContinuity(LONG* result) const;
  HRESULT StoreContinuity(LONG value);

 private:
  bool transient_;
  std::size_t number_;
  CComPtr<IDispatch> edges_;
};

class CKxFilletConstantRadiusEdgeSet final
    : public KxAutomation<CKxFilletRadiusEdgeSet, FilletConstantRadiusEdgeSet,
                          FilletRadiusEdgeSet> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kFilletConstantRadiusEdgeSetObject; }

  KX_MEMBERS(FilletConstantRadiusEdgeSet);

  // What a client's set holds.
  CComVariant radius;
  bool selectionModeA = false;
  bool selectionModeB = false;
  bool inverted = false;

 private:
  HRESULT GetSelectionMode(int mode, bool transientValue, VARIANT_BOOL* value);
};

class CKxFilletIntermediateRadius;

class CKxFilletVariableRadiusEdgeSet final
    : public KxAutomation<CKxFilletRadiusEdgeSet, FilletVariableRadiusEdgeSet,
                          FilletRadiusEdgeSet> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kFilletVariableRadiusEdgeSetObject; }

  KX_MEMBERS(FilletVariableRadiusEdgeSet);

  // The internal radius between, at a position among them; null once it is gone.
  RDxInternalPointRad* LiveIntermediate(std::size_t number) const;
  std::vector<CComPtr<CKxFilletIntermediateRadius>> Intermediates() const {
    return intermediates_.Objects();
  }

  CComVariant startRadius;
  CComVariant endRadius;

 private:
  HRESULT GetPointRadius(std::size_t which, IDispatch** radius);

  KxCache<std::size_t, CKxFilletIntermediateRadius, KxKeep::kWhileOwnerLives> intermediates_;
};

// A radius of a variable set at a position along one of its edges.
class CKxFilletIntermediateRadius final : public KxAutomation<KxObject, FilletIntermediateRadius> {
 public:
  CKxFilletIntermediateRadius(CKxFilletVariableRadiusEdgeSet& owner, bool transient,
                              std::size_t number);

  KX_MEMBERS(FilletIntermediateRadius);

  CComPtr<IDispatch> edge;
  CComVariant radius;
  CComVariant position;

 private:
  CKxFilletVariableRadiusEdgeSet& Set() const { return OwnerAs<CKxFilletVariableRadiusEdgeSet>(); }
  HRESULT GetValue(RDxReal* (RDxInternalPointRad::*read)() const, IDispatch** result);

  bool transient_;
  std::size_t number_;
};

// The two groups of faces of a face fillet.
class CKxFilletFaceSet final : public KxAutomation<KxObject, FilletConstantRadiusFaceSet> {
 public:
  CKxFilletFaceSet(CKxFilletDefinition& owner, bool transient);

  LONG TypeCode() const override { return kFilletConstantRadiusFaceSetObject; }

  KX_MEMBERS(FilletConstantRadiusFaceSet);

  CComPtr<IDispatch> left;
  CComPtr<IDispatch> right;
  CComVariant radius;
  bool option = false;
  CComVariant helpPoint;
  bool leftFlag = false;
  bool rightFlag = false;

 private:
  HRESULT GetSideFlag(RDxFilletFaceSet* (RDxFilletFaceSetSet::*side)() const, bool transientValue,
                      VARIANT_BOOL* value);

  bool transient_;
};

// The three groups of faces of a full-round fillet.
class CKxFilletFullRoundSet final : public KxAutomation<KxObject, FilletFullRoundSet> {
 public:
  CKxFilletFullRoundSet(CKxFilletDefinition& owner, bool transient);

  LONG TypeCode() const override { return kFilletFullRoundSetObject; }

  KX_MEMBERS(FilletFullRoundSet);

  CComPtr<IDispatch> left;
  CComPtr<IDispatch> center;
  CComPtr<IDispatch> right;
  bool option = false;

 private:
  bool transient_;
};

// One edge at a corner of an edge fillet, with its setback distance.
class CKxFilletSetback final : public KxAutomation<KxObject, FilletSetback> {
 public:
  CKxFilletSetback(CKxFilletSetbackVertex& owner, bool transient, std::size_t number);

  KX_MEMBERS(FilletSetback);

  CComPtr<IDispatch> edge;
  CComVariant distance;
  bool distanceGiven = false;

 private:
  CKxFilletSetbackVertex& Vertex() const { return OwnerAs<CKxFilletSetbackVertex>(); }

  bool transient_;
  std::size_t number_;
};

// A corner where three or more edges of an edge fillet meet.
class CKxFilletSetbackVertex final : public KxAutomation<KxObject, FilletSetbackVertex> {
 public:
  CKxFilletSetbackVertex(CKxFilletDefinition& owner, bool transient, std::size_t number);

  LONG TypeCode() const override { return kFilletSetbackVertexObject; }

  KX_MEMBERS(FilletSetbackVertex);

  // Of a client's corner: a new setback of the edge.
  HRESULT AppendSetback(IDispatch* edge);
  std::vector<CComPtr<CKxFilletSetback>> Setbacks() const { return setbacks_.Objects(); }

  CKxFilletDefinition& Definition() const { return OwnerAs<CKxFilletDefinition>(); }
  bool IsTransient() const { return transient_; }
  std::size_t Number() const { return number_; }
  // The corner's vertex, and of a fillet's corner whose setbacks are on, its internal corner.
  HRESULT GetLiveCorner(MIxVERTEX& vertex, RDxVertexSetback*& corner, std::size_t& position) const;

  CComPtr<IDispatch> vertex;
  // Of a fillet's corner: the vertex that it stands for.
  MIxVERTEX liveVertex;
  bool hasSetbacks = false;
  bool option = false;

 private:
  KxCache<std::size_t, CKxFilletSetback, KxKeep::kWhileOwnerLives> setbacks_;
  bool transient_;
  std::size_t number_;
};

// What a fillet is made of. A client's definition keeps its sets; a fillet's reads the feature.
class CKxFilletDefinition final : public KxAutomation<KxObject, FilletDefinition> {
 public:
  // A client's, made by the collection.
  explicit CKxFilletDefinition(KxOwner collection);
  // A fillet's, of a part or an assembly.
  explicit CKxFilletDefinition(const KxFeatureOwner& owner);

  LONG TypeCode() const override { return kFilletDefinitionObject; }

  KX_MEMBERS(FilletDefinition);

  // E_INVALIDARG for a kind that is not one.
  HRESULT SetDefinitionType(LONG kind);

  bool IsTransient() const { return !owner_; }
  // Where a fillet's definition sees its edges and faces from; null for the part itself.
  IKxComponentOccurrence* ContextOccurrence() const;
  // The fillet's internal feature; null for a client's definition and once it is gone.
  RDxFeature* GetInternalFillet() const;
  // The first line of an edit of a fillet's definition.
  HRESULT BeginEdit(RDxFeature*& fillet, IKxFeatureCreator*& creator) const;
  // The service of the fillet's document.
  HRESULT GetFeatureService(IKxFeatureService*& service) const;

  // What a client's definition holds, in order.
  std::vector<CComPtr<CKxFilletRadiusEdgeSet>> TransientEdgeSets() const { return sets_.Objects(); }
  std::vector<CComPtr<CKxFilletSetbackVertex>> TransientVertices() const {
    return vertices_.Objects();
  }
  CKxFilletFaceSet* FaceSet() const { return faceSet_.Get(); }
  CKxFilletFullRoundSet* FullRoundSet() const { return fullRoundSet_.Get(); }

  // The corners that a fillet offers for setbacks: the common vertices of its edges, in order.
  HRESULT ListLiveVertices(std::vector<MIxVERTEX>& vertices) const;
  // The edges of all its sets, in order.
  HRESULT ListLiveEdges(std::vector<MIxEDGE>& edges) const;

 private:
  // The internal fillet and its type; E_FAIL without them.
  HRESULT ReadLiveKind(LONG& kind) const;
  HRESULT RebuildSetbackVertices();
  HRESULT Append(CKxFilletRadiusEdgeSet& set, REFIID iid, IDispatch** result);
  // The face or full-round set while the kind is `wanted`; a fillet's is made on first use.
  template <class Set, class Interface>
  HRESULT GiveSet(KxChild<Set>& child, LONG wanted, IDispatch** set);

  std::optional<KxFeatureOwner> owner_;
  // An assembly's fillet: the occurrence through which its entities are seen, as last found.
  mutable CComPtr<IKxComponentOccurrence> seenThrough_;
  LONG kind_ = kEdgeFilletDefinition;
  // A client's sets and corners by position.
  KxCache<std::size_t, CKxFilletRadiusEdgeSet, KxKeep::kWhileOwnerLives> sets_;
  KxCache<std::size_t, CKxFilletSetbackVertex, KxKeep::kWhileOwnerLives> vertices_;
  // A fillet's by the internal set and by the vertex.
  KxCache<const RDxNode*, CKxFilletRadiusEdgeSet, KxKeep::kWhileOwnerLives> liveSets_;
  KxCache<MIxENTITY, CKxFilletSetbackVertex, KxKeep::kWhileOwnerLives> liveVertices_;
  KxChild<CKxFilletFaceSet> faceSet_;
  KxChild<CKxFilletFullRoundSet> fullRoundSet_;
};
