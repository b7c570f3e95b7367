#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "geomlib/curve.h"
#include "geomlib/plane.h"
#include "geomlibx/surfaces.h"
#include "modelquery/moments.h"
#include "platform/export.h"
#include "topomatch/name.h"

// The generic info that tags an element standing for what this modeler cannot make.
inline constexpr wchar_t kMIxPlaceholderInfo[] = L"Placeholder";

// From the whole down to its smallest parts.
enum class MIxKind { kBody, kFace, kLoop, kEdge, kVertex };

// The surface that a curve without a closed form of its own sweeps along a straight line.
struct MIxSweptSurface {
  std::shared_ptr<const ZmGeCurve3d> curve;
};

// One face, loop, edge or vertex of a shape, or the body itself.
struct MIxElement {
  using Index = std::size_t;
  using Curve = std::shared_ptr<const ZmGeCurve3d>;
  using RoundSurface = std::shared_ptr<const ZmGeRoundSurface>;

  MIxKind kind = MIxKind::kBody;
  NMxName name = {};

  // What bounds it: a face's loops, the outer one first; a loop's edges; an edge's start and end.
  std::vector<Index> parts = {};

  // A plane's normal points out of the solid.
  std::variant<std::monostate, ZmGePoint3d, Curve, ZmGePlane, RoundSurface, MIxSweptSurface>
      geometry = {};
  // Missing for a face whose area this modeler does not measure, so that no sum over it is known.
  std::optional<double> area = 0;
  // How far a face on a sphere or a torus reaches beyond its edges, when it is only a part of
  // that surface; the whole surface's reach when not given.
  std::optional<ZmGeBoundBlock3d> bulge = {};
  // Named integers that the feature that made it tags it with.
  std::vector<std::pair<std::wstring, std::int32_t>> infos = {};
};

// How far an element reaches beyond its edges: its bulge, or that of the whole sphere or torus
// that it lies on; empty for all else.
KX_HOST_API ZmGeBoundBlock3d MIxBulgeOf(const MIxElement& element);

// Whether the motion is a rigid one with one scale along every axis, whose square it gives.
KX_HOST_API bool MIxIsSimilarity(const ZmGeMatrix3d& motion, double& scaleSquared);
// Whether the motion keeps lengths, a mirror included.
KX_HOST_API bool MIxIsRigidMotion(const ZmGeMatrix3d& motion);

// The boundary of a solid or a sheet. A shape that a body has been given never changes.
class KX_HOST_API MIxShape {
 public:
  using Index = MIxElement::Index;

  static constexpr Index kBodyIndex = 0;

  explicit MIxShape(NMxFeatureIds features = {});

  // Parts are added before what they bound. A face becomes part of the body.
  Index Add(MIxElement element);
  // Room for so many elements in all, the body included, for a shape that is built in one go.
  void Reserve(std::size_t count) { elements_.reserve(count); }
  // Elements put in, each before the element that stands at its place, in the order given, which
  // is that of their places and after the body; none is a face. Their parts name where the elements
  // will stand. Each element at or past a place moves on, every part that names it with it, and the
  // index of names stays sorted, so that a shape that grows inside is not searched as a new one.
  void Insert(std::vector<std::pair<Index, MIxElement>> placed);
  // A loop more for a face, which leaves it so much less area.
  void AddLoop(Index face, Index loop, double area);
  const MIxElement& operator[](Index index) const {
    const Index slot = Slot(index);
    if (!settled_.empty() && settled_[slot] != shifts_.size()) {
      Settle(slot);
    }
    return elements_[slot];
  }
  // The number of elements, the body included.
  std::size_t Size() const { return elements_.size(); }

  // The elements of one kind that bound this one, or that it bounds.
  std::vector<Index> Related(Index index, MIxKind kind) const;

  // None, one or several, in the order in which they were added.
  std::vector<Index> Match(MIxKind kind, const NMxName& name) const;
  // Those of one kind that a feature's names give, in the order in which they were added.
  std::vector<Index> MadeBy(MIxKind kind, std::uint32_t feature) const;

  // The features that made it, the last one first.
  const NMxFeatureIds& FeatureIdStack() const { return features_; }

  // Missing when the area of one of its faces is not known.
  std::optional<double> Area() const;
  // The first face whose area is not known, if any.
  std::optional<Index> FaceOfUnknownArea() const;
  ZmGeBoundBlock3d Bounds() const;

  // Marks the shape, and each of its elements, as standing for what this modeler cannot make: its
  // elements keep their kinds, names and order, but nothing of it is to be measured.
  void MarkPlaceholder();
  bool IsPlaceholder() const;

  // This solid and another that lies apart from it, side by side as one, their moments added.
  // Whether they lie apart is for the caller to know.
  MIxShape JoinedApart(const MIxShape& other) const;
  // The same, in place: the other's elements follow its own.
  void AddApart(const MIxShape& other);
  // This solid and another that meets it only where a face of each covers the same `contact`
  // area, which then lies inside the two and leaves their area.
  MIxShape JoinedTouching(const MIxShape& other, double contact) const;
  void AddTouching(const MIxShape& other, double contact);

  // The shape moved by a rotation, a translation, a reflection or any product of them, with its
  // faces, areas and moments; the outward sides of its planes stay outward. Nothing for a matrix
  // that stretches, shears or is not finite.
  std::optional<MIxShape> RigidImage(const ZmGeMatrix3d& rigidMotion) const;
  // The same under such a motion with one scale along every axis, which scales its areas by the
  // scale's square and its volume by its cube. Nothing for a matrix that stretches along some
  // axes more than along others, shears or is not finite.
  std::optional<MIxShape> SimilarImage(const ZmGeMatrix3d& similarity) const;

  // Missing for a sheet, and for a solid that has had an operation beyond this modeler.
  const std::optional<MIxMoments>& VolumeMoments() const { return volume_; }
  void SetVolumeMoments(std::optional<MIxMoments> volume) { volume_ = volume; }

  // The relative error of the area and the moments: none, where they have a closed form.
  double Precision() const { return precision_; }
  void SetPrecision(double precision) { precision_ = precision; }

  // Whether the other is made of the very same elements, geometry and numbers, so that either can
  // stand for the other wherever it is read.
  bool IsSameAs(const MIxShape& other) const;
  // The same for shapes that are the same, and most often different for those that are not.
  std::size_t Digest() const;

 private:
  // Where the element that stands at the index is held.
  Index Slot(Index index) const { return slots_.empty() ? index : slots_[index]; }
  // The parts of the element held in the slot renumbered as the elements put in since it was
  // last read have moved them.
  void Settle(Index slot) const;
  // All renumberings kept made at once.
  void SettleAll();
  // The element that stands at the index as it is held, for its kind, name and all else that no
  // renumbering changes.
  const MIxElement& Held(Index index) const { return elements_[Slot(index)]; }
  // The element that stands at the index, to be changed, its parts renumbered.
  MIxElement& Settled(Index index);
  std::vector<Index> PartsOf(Index index, MIxKind kind) const;
  const std::vector<Index>& ByName() const;
  // Those given, which are not in the index of names yet, sorted into it.
  void SortIntoNames(const std::vector<Index>& added) const;

  // The elements in the order in which they were made, which is that in which they stand until
  // one is put in before others. Their parts are renumbered when they are read.
  mutable std::vector<MIxElement> elements_{MIxElement()};
  // Where the element that stands at each index is held, once one has been put in before others:
  // elements that move on to make room keep where they are held, and only their slots move.
  std::vector<Index> slots_;
  // The places of each putting in of elements that some elements have yet to renumber their
  // parts for, the first first, and for each slot, for how many of them its element has: an
  // element is renumbered when it is next read, or with all others once so many are kept, so
  // that no reader sees parts that are not renumbered. An element before the first place names
  // only elements before it, which the renumbering leaves where they are.
  std::vector<std::vector<Index>> shifts_;
  mutable std::vector<std::uint32_t> settled_;
  // Its elements by kind and name, and those of one name in the order in which they were added.
  // A shape is built whole before it is searched, so the order is made when it is first asked
  // for, in one sort, and only what was added since is sorted into it later.
  mutable std::vector<Index> byName_;
  NMxFeatureIds features_;
  std::optional<MIxMoments> volume_;
  double precision_ = 0;
  // The area of its faces that lies inside it, where solids that it joins meet.
  double inside_ = 0;
  // Its bounds once asked for, widened by each element added since in the order in which they
  // are held, which is the order in which `Bounds` takes them, so that a join of many solids side
  // by side does not bound them all again for each; dropped once elements are put in before others
  // or moved.
  mutable std::optional<ZmGeBoundBlock3d> bounds_;
};
