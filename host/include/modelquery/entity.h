#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "modelquery/shape.h"
#include "objstore/ref.h"
#include "platform/export.h"
#include "topomatch/name.h"

class RDxBody;
class RDxComponentInstance;

// A handle on a body, or on one of its faces, loops, edges or vertices. It follows the entity when
// the body is rebuilt, and is null while the entity does not exist. What its members point to
// lasts until the body next changes. `_IKxObjectSupport` hands one out as `Detail<MIxENTITY>()`.
class KX_HOST_API MIxENTITY {
 public:
  MIxENTITY() = default;

  // `rank` tells apart entities that have the same name.
  MIxENTITY(const RDxBody& body, MIxKind kind, const NMxName& name, std::size_t rank = 0);
  // An entity of the body as the occurrence that the instance places gives it, after what the
  // assembly's features do there: a face that they cut exists only so.
  MIxENTITY(const RDxBody& body, MIxKind kind, const NMxName& name, std::size_t rank,
            const RDxComponentInstance& seenIn);

  explicit operator bool() const { return Element() != nullptr; }
  // Its body's document, or that of the assembly that shows it, is closed: it is gone for good.
  bool IsClosed() const { return body_.IsClosed() || seenIn_.IsClosed(); }
  // What it is found by: its body, and the instance that shows it, if any.
  const RSeRefBase& BodyReference() const { return body_; }
  const RSeRefBase& SeenInReference() const { return seenIn_; }
  auto operator<=>(const MIxENTITY&) const = default;

  MIxKind Kind() const { return kind_; }
  const NMxName& Name() const { return name_; }
  RDxBody* Body() const;
  const MIxElement* Element() const;
  // The instance in whose occurrence it is found; null for an entity of the body's own shape.
  RDxComponentInstance* SeenIn() const;
  // The same entity found in the occurrence of the instance, or in the body's own shape.
  MIxENTITY InOccurrence(const RDxComponentInstance* seenIn) const;

  // The `Type` of its automation object, seen directly.
  LONG GetTypeCode() const;

  // The value of a generic info that it is tagged with; nothing when it has none of that name.
  std::optional<std::int32_t> GetGenericInfo(std::wstring_view name) const;
  // Whether it stands for what this modeler cannot make, so that it has no geometry to ask about.
  bool IsPlaceholder() const { return GetGenericInfo(kPlaceholderInfo).has_value(); }

  // The generic info of a placeholder.
  static constexpr const wchar_t* kPlaceholderInfo = kMIxPlaceholderInfo;

  // What bounds it, or what it bounds: `face.Related<MIxEDGE>()`, `edge.Related<MIxFACE>()`.
  template <class Handle>
  std::vector<Handle> Related() const {
    const std::vector<MIxENTITY> entities = Related(Handle::kKind);
    return {entities.begin(), entities.end()};
  }
  std::vector<MIxENTITY> Related(MIxKind kind) const;

 protected:
  // Where it is found: the body's own shape, or the one that the occurrence gives it.
  const MIxShape* Shape() const;

  template <class Geometry>
  const Geometry* GeometryAs() const {
    const MIxElement* element = Element();
    return element ? std::get_if<Geometry>(&element->geometry) : nullptr;
  }

 private:
  std::optional<MIxShape::Index> IndexIn(const MIxShape* shape) const;

  RSeFatTransactedRef body_;
  RSeFatTransactedRef seenIn_;
  MIxKind kind_ = MIxKind::kBody;
  NMxName name_;
  std::size_t rank_ = 0;
};

// A handle of one kind; made from an entity of another, it is null.
template <MIxKind kOwnKind>
class MIxHandle : public MIxENTITY {
 public:
  static constexpr MIxKind kKind = kOwnKind;

  MIxHandle() = default;
  explicit MIxHandle(const MIxENTITY& entity)
      : MIxENTITY(entity.Kind() == kKind ? entity : MIxENTITY()) {}
};

// A handle on a body.
class MIxBODY : public MIxHandle<MIxKind::kBody> {
 public:
  using MIxHandle::MIxHandle;
};

// A handle on the edges that bound a face, or one hole of it.
class MIxLOOP : public MIxHandle<MIxKind::kLoop> {
 public:
  using MIxHandle::MIxHandle;
};

// A handle on a vertex.
class MIxVERTEX : public MIxHandle<MIxKind::kVertex> {
 public:
  using MIxHandle::MIxHandle;

  const ZmGePoint3d* Point() const { return GeometryAs<ZmGePoint3d>(); }
};

// A handle on an edge. A closed edge starts and ends at one vertex.
class KX_HOST_API MIxEDGE : public MIxHandle<MIxKind::kEdge> {
 public:
  using MIxHandle::MIxHandle;

  const ZmGeCurve3d* Curve() const;
  bool IsLinear() const { return Is(ZmGeEntityKind::kLineSeg3d); }
  bool IsCircular() const { return Is(ZmGeEntityKind::kCircArc3d); }
  bool IsElliptical() const { return Is(ZmGeEntityKind::kEllipArc3d); }

  // Of a circular or elliptical edge.
  std::optional<ZmGePoint3d> Center() const;

  MIxVERTEX StartVertex() const;
  MIxVERTEX EndVertex() const;

 private:
  bool Is(ZmGeEntityKind kind) const { return Curve() && Curve()->isKindOf(kind); }
};

// A handle on a face.
class KX_HOST_API MIxFACE : public MIxHandle<MIxKind::kFace> {
 public:
  using MIxHandle::MIxHandle;

  // At most one of these is there.
  const ZmGePlane* Plane() const { return GeometryAs<ZmGePlane>(); }
  const ZmGeRoundSurface* RoundSurface() const;
  const MIxSweptSurface* SweptSurface() const { return GeometryAs<MIxSweptSurface>(); }

  // The feature that made the face, and all that had a hand in it. Empty for a plain solid.
  NMxFeatureIds GetFeatureTag() const;
  NMxFeatureIds GetFeatureIdStack() const;
};

// An entity of any kind as the host keeps it for a generic object.
class MIxDualCurrency : public MIxENTITY {
 public:
  MIxDualCurrency() = default;
  MIxDualCurrency(const MIxENTITY& entity) : MIxENTITY(entity) {}
};
