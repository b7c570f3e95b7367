#pragma once

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/features/patterns/move_face.h"

class CKxMoveFaceDefinition;

// What a face move's own kind of move is made of, as a feature has it now: its parent is the
// feature's live definition, and it holds nothing beyond it.
class CKxMoveFaceDefBase : public XObjectSupport {
 public:
  using XObjectSupport::XObjectSupport;

  CKxMoveFaceDefinition& Parent() const;
  HRESULT GetParent(MoveFaceDefinition** parent) const;
};

// Along a direction by a distance.
class CKxDirectionAndDistanceMoveDefinition final
    : public KxAutomation<CKxMoveFaceDefBase, DirectionAndDistanceMoveDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kDirectionAndDistanceMoveDefinitionObject; }

  KX_MEMBERS(DirectionAndDistanceMoveDefinition);
};

// From one point to another, optionally within a plane.
class CKxPlanarMoveDefinition final
    : public KxAutomation<CKxMoveFaceDefBase, PlanarMoveDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kPlanarMoveDefinitionObject; }

  KX_MEMBERS(PlanarMoveDefinition);

 private:
  HRESULT SetPoint(IDispatch* point, bool from);
};

// By a transformation.
class CKxFreeMoveDefinition final : public KxAutomation<CKxMoveFaceDefBase, FreeMoveDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kFreeMoveDefinitionObject; }

  KX_MEMBERS(FreeMoveDefinition);
};

// The stored direction, plane or point of a face move, as the client's object that it follows.
// The first for a direction; S_OK and null for a move without a plane; E_FAIL where none is found.
HRESULT KxGetMoveDirectionObject(CKxMoveFaceDefinition& definition, IDispatch** result);
HRESULT KxGetMovePlaneObject(CKxMoveFaceDefinition& definition, IDispatch** result);
// A point taken on an edge gives the end of the edge that lies nearer to it, the end on a tie.
HRESULT KxGetMovePointObject(CKxMoveFaceDefinition& definition, RDxStateSlot<RDxPoint3> slot,
                             IDispatch** result);
