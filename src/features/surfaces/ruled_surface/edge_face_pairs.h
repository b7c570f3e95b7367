#pragma once

#include <cstdint>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "featsvc/surfaces/ruled_surface_operations.h"
#include "features/swept/path/path.h"
#include "features/swept/path/path_loops.h"
#include "idl/features/surfaces/ruled_surface.h"

class CKxRuledSurfaceEdgeFacePairs;

// An edge of a ruled surface with the face that it is left from, as the client gave them.
class CKxRuledSurfaceEdgeFacePair final : public KxAutomation<KxObject, RuledSurfaceEdgeFacePair> {
 public:
  CKxRuledSurfaceEdgeFacePair(CKxRuledSurfaceEdgeFacePairs& owner, std::uint64_t key,
                              IDispatch* edge, IDispatch* face);

  LONG TypeCode() const override { return kRuledSurfaceEdgeFacePairObject; }

  bool Holds(IDispatch* edge, IDispatch* face) const { return edge == edge_ && face == face_; }
  IDispatch* Edge() const { return edge_; }
  IDispatch* Face() const { return face_; }

  KX_MEMBERS(RuledSurfaceEdgeFacePair);

 private:
  CKxRuledSurfaceEdgeFacePairs& Pairs() const;

  const std::uint64_t key_;
  CComPtr<IDispatch> edge_;
  CComPtr<IDispatch> face_;
};

// The edge-face pairs of a ruled surface. Those that a feature's definition hands out belong to
// it, and a change of a pair edits the feature; the others belong to no definition.
class CKxRuledSurfaceEdgeFacePairs final
    : public KxAutomation<KxObject, RuledSurfaceEdgeFacePairs> {
 public:
  // `definition` is the owner when there is one, or else null.
  CKxRuledSurfaceEdgeFacePairs(KxObject& owner, RuledSurfaceDefinition* definition);

  LONG TypeCode() const override { return kRuledSurfaceEdgeFacePairsObject; }

  KX_MEMBERS(RuledSurfaceEdgeFacePairs);

  // In order.
  std::vector<CComPtr<CKxRuledSurfaceEdgeFacePair>> GetPairs() const { return pairs_.Objects(); }
  // The pair of the very objects, or a new one at the end; null when memory is exhausted.
  CComPtr<CKxRuledSurfaceEdgeFacePair> Append(IDispatch* edge, IDispatch* face);
  void Remove(std::uint64_t key) { pairs_.Erase(key); }
  void Clear() { pairs_.Clear(); }
  // Hands the pairs to the definition that they belong to; S_OK without one.
  HRESULT NotifyDefinition();

 private:
  // Not counted: it is the owner.
  RuledSurfaceDefinition* const definition_;
  KxCache<std::uint64_t, CKxRuledSurfaceEdgeFacePair, KxKeep::kWhileOwnerLives> pairs_;
  std::uint64_t nextKey_ = 0;
};

// A pair holds only an edge and a face, and a definition only pairs of this library or a path, so
// that none of them can come to hold itself. E_INVALIDARG, naming the argument, for another.
HRESULT KxRequireEdgeAndFace(IDispatch* edge, IDispatch* face);
bool KxIsRuledSurfaceEdgeInput(IDispatch* edges);

// What a client's edges stand for: the pairs of a collection of this library, or the chain of a
// path of sketch curves of the factory's document (E_INVALIDARG for other objects and for a path of
// another document). A collection without pairs, or an item that names no model edge or face,
// gives E_FAIL. Each refusal names `argument`; left empty, the member's one input.
HRESULT KxReadRuledSurfaceEdges(const CCalvoraPvtFactory* factory, IDispatch* edges,
                                KxRuledSurfaceEdges& read, KxPathLoop& held,
                                std::wstring_view argument = {});
