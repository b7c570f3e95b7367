#pragma once

#include <vector>

#include "annotations/core/definitions/definition_bases.h"
#include "core/child.h"
#include "geomlib/point.h"
#include "idl/collections.h"

class DUx3DSymbol;
class DUx3daGeneralNoteConstraint;
class DUxLeaderStyle;
class CKxModelLeader;
class CKxTransientModelLeader;
class CKxTransientModelSymbolDefinitionBase;
struct ModelLeader;
struct ModelLeaderNode;
struct ModelLeaderNodesEnumerator;
struct ObjectCollection;

// The members that both symbol definition bases answer, each in its own way.
#define KX_SYMBOL_DEFINITION_MEMBERS                                    \
  HRESULT get_Leader(ModelLeader** result);                             \
  HRESULT get_TerminalLeaderNodes(ModelLeaderNodesEnumerator** result); \
  HRESULT get_AllLeaderNodes(ModelLeaderNodesEnumerator** result);      \
  HRESULT get_HasLeader(VARIANT_BOOL* result);                          \
  HRESULT get_LeaderRootNode(ModelLeaderNode** result);                 \
  HRESULT get_Position(IDispatch** result) {                            \
    return GetSymbolPosition(result);                                   \
  }                                                                     \
  HRESULT put_Position(IDispatch* position) {                           \
    return SetSymbolPosition(position);                                 \
  }                                                                     \
  HRESULT get_AssociatedGeometries(ObjectCollection** result);          \
  HRESULT put_AssociatedGeometries(ObjectCollection* geometries);       \
  HRESULT GetSymbolPosition(IDispatch** result);                        \
  HRESULT SetSymbolPosition(IDispatch* position)

// Where a symbol stands next to its leader, from the points that the leader's root leads to, in
// the plane's coordinates: the first point, moved along the plane's x axis by the larger of the
// minimum length and the overshoot, away from the second point where there are two. False,
// with the point untouched, for no points, and with the first point for one.
bool KxComputeLandingPoint(const std::vector<ZmGePoint3d>& points, double minimumLength,
                           double overshoot, ZmGePoint3d& point);

// What every definition of a made symbol answers besides what all annotations' do: its leader,
// the geometry it is attached to, its position and the geometry it is associated with. A kind
// says which of these apply to it; a symbol in a general note's text has none of them.
class CKxModelSymbolDefinitionBase : public CKxModelAnnotationDefinitionBase {
 public:
  using CKxModelAnnotationDefinitionBase::CKxModelAnnotationDefinitionBase;

  KX_SYMBOL_DEFINITION_MEMBERS;
  HRESULT get_Intent(GeometryIntent** result);
  HRESULT put_Intent(GeometryIntent* intent);

  // The symbol's part of every copy: the annotation's part, then intent, leader, position and
  // associated geometries, each as this kind supports it. Stops at the first failure.
  HRESULT CopySymbolTo(CKxTransientModelSymbolDefinitionBase& target);

  // The internal symbol of the annotation; null while it is gone or is of no symbol's kind.
  virtual DUx3DSymbol* GetInternalSymbol();
  // The leader, made on first use; null without leader, or when memory is exhausted.
  CComPtr<CKxModelLeader> GetLeaderObject();

 protected:
  // Each answers the opposite of whether the symbol stands in a general note's text.
  virtual bool SupportsLeader() { return !IsUnderGeneralNote(); }
  bool SupportsIntent() override { return !IsUnderGeneralNote(); }
  bool SupportsPosition() override { return !IsUnderGeneralNote(); }
  // Whether the position is the symbol's own origin, rather than the root of its leader.
  virtual bool PositionIsOrigin() { return false; }
  // A symbol in a note on the screen takes no plane of its own.
  bool PlaneApplies() override;

  // Whether the symbol stands in a general note's text; the note, when it does.
  bool IsUnderGeneralNote(DUx3daGeneralNoteConstraint** note = nullptr);

 private:
  // The geometries that the symbol is associated with, as clients see them.
  HRESULT GetAssociatedObjects(std::vector<CComPtr<IUnknown>>& objects);

  KxChild<CKxModelLeader> leader_;
};

// What every definition of a symbol that a client fills before it is made answers besides what
// all annotations' do. Until a position is given, the position is computed again on every read
// from the leader, next to its root.
class CKxTransientModelSymbolDefinitionBase : public CKxTransientModelAnnotationDefinitionBase {
 public:
  using CKxTransientModelAnnotationDefinitionBase::CKxTransientModelAnnotationDefinitionBase;

  KX_SYMBOL_DEFINITION_MEMBERS;

  // The symbol's part of every copy between two definitions in memory; the target shares the
  // intent, and takes its own copy of the leader and of the associated geometries.
  HRESULT CopySymbolTo(CKxTransientModelSymbolDefinitionBase& target);

  // The position given, or else the one last computed: the origin before any.
  ZmGePoint3d Point() const { return StoredPosition().value_or(point_); }
  bool PositionIsSet() const { return StoredPosition().has_value(); }
  // The associated geometries stored; null for none.
  ObjectCollection* StoredAssociatedGeometries() const { return associated_; }
  // The leader, made on first use; null without leader, or when memory is exhausted.
  CComPtr<CKxTransientModelLeader> GetLeaderObject();

 protected:
  friend class CKxModelSymbolDefinitionBase;

  virtual bool SupportsLeader() { return !IsUnderGeneralNote(); }
  // The builders' code of the kind, at whose anchor on an intent a leader ends.
  virtual LONG LeaderKind() const { return 0; }
  // The style of the kind's leaders, whose overshoot places the landing; none at this layer.
  virtual DUxLeaderStyle* GetLeaderStyle() { return nullptr; }
  // The point next to the leader, in the model's space; false where there is none.
  virtual bool ComputeDefaultPosition(ZmGePoint3d& point);
  // The positions of the children of the leader's root, in the model's space and the leader's
  // order; false without leader or root.
  bool GetLeaderRootChildren(std::vector<ZmGePoint3d>& children);

 private:
  KxChild<CKxTransientModelLeader> leader_;
  CComPtr<ObjectCollection> associated_;
  ZmGePoint3d point_;
};
