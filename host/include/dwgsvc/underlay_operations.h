#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dwgsvc/drawing.h"
#include "geomlib/matrix.h"
#include "platform/com.h"
#include "worksvc/work_input.h"

class RDxDwgUnderlayGenerator;
class RDxFragment;
class RDxPlane;
class RDxPoint3;
class RDxReal;

// The names of the records from the root block down to an entity, through the block references
// that insert the blocks on the way.
using KxDwgGeomPath = std::vector<std::wstring>;

// What a client stands a drawing's origin on: a work point, a point of a sketch or a vertex; or,
// with the point meant there, an edge, a face or a curve of a sketch. On an edge the point is
// kept as a fraction of its length, or as its centre; on a curve of a sketch it must be the
// curve's centre, one of its ends or its midpoint.
struct KxDwgOriginInput {
  KxWorkInput on;
  std::optional<ZmGePoint3d> at;
};

// What places an underlay: its drawing, its placement and what its solids do. A body action of
// -1 leaves the present one. With a base plane, the plane, the origin point and the rotation
// place the drawing, and the transformation follows them.
struct KxDwgUnderlayData {
  std::wstring fileName;
  ZmGeMatrix3d transform;
  RDxDwgUnderlayGenerator* generator = nullptr;
  LONG bodyAction = -1;  // 0 or 2.
  RDxPlane* basePlane = nullptr;
  RDxPoint3* originPoint = nullptr;
  // A base plane or an origin given anew: the service makes geometry that follows it and puts it
  // in the place of `basePlane` or `originPoint`. A base plane is a work plane, a planar sketch,
  // a flat face or a curve of a sketch, which stands for its sketch.
  std::optional<KxWorkInput> newBasePlane;
  std::optional<KxDwgOriginInput> newOrigin;
  // The names that the client gave them by, which a refusal of them gives.
  std::wstring_view basePlaneArgument;
  std::wstring_view originArgument;
  RDxReal* rotation = nullptr;  // The parameter that turns the drawing; null for none.
  // A turn given anew, as the expression of an angle: the service makes a model parameter of it,
  // which takes the place of `rotation`.
  std::optional<std::wstring> newRotation;
  KxDwgGeomPath locatePath;  // Empty for none.
};

// The feature service's operations on the drawings laid under a part or assembly. Each edit is
// one transaction, which joins the caller's when one is open.
class IKxDwgUnderlayOperations {
 public:
  virtual ~IKxDwgUnderlayOperations() = default;

  // Lays a seeded drawing under the fragment's model and sets the data's generator.
  // E_INVALIDARG for a drawing that is not seeded.
  virtual HRESULT CreateUnderlay(RDxFragment& fragment, KxDwgUnderlayData& data) = 0;
  // The underlay keeps what it shows and no longer follows its drawing.
  virtual HRESULT BreakLink(RDxDwgUnderlayGenerator& generator) = 0;
  // Places the data's underlay anew, and sets its body action when the data has one.
  virtual HRESULT ApplyPlacement(const KxDwgUnderlayData& data) = 0;
  // Shows another drawing, placed as the data says.
  virtual HRESULT ReplaceDrawing(const KxDwgUnderlayData& data) = 0;
  virtual HRESULT SetBodyAction(const KxDwgUnderlayData& data) = 0;
  // Fills the data with the underlay's present placement.
  virtual HRESULT ReadPlacement(RDxDwgUnderlayGenerator& generator, KxDwgUnderlayData& data) = 0;
  // A crop by two corners in model space, which lie in the drawing's XY plane.
  virtual HRESULT SetCrop(RDxDwgUnderlayGenerator& generator, const ZmGePoint3d& first,
                          const ZmGePoint3d& second) = 0;
  virtual HRESULT DeleteCrop(RDxDwgUnderlayGenerator& generator) = 0;
  // The corner of the crop in the drawing's own space.
  virtual HRESULT GetCropCorner(const RDxDwgUnderlayGenerator& generator, bool first,
                                ZmGePoint3d& corner) = 0;
  virtual HRESULT GetUnderlayFlag(const RDxDwgUnderlayGenerator& generator, LONG& flag) = 0;
  virtual HRESULT SetUnderlayFlag(RDxDwgUnderlayGenerator& generator, bool flag) = 0;
  // The layer by its place among the underlay's layers.
  virtual HRESULT SetLayerVisible(RDxDwgUnderlayGenerator& generator, std::size_t layer,
                                  bool visible) = 0;
  virtual HRESULT SetGrounded(RDxDwgUnderlayGenerator& generator, bool grounded) = 0;
  virtual HRESULT SetSuppressLink(RDxDwgUnderlayGenerator& generator, bool suppressed) = 0;
  virtual HRESULT DeleteUnderlay(RDxDwgUnderlayGenerator& generator) = 0;

  // The records of the block that the path leads to: the root block for an empty path. A name
  // of the path that is no block reference of the block reached so far is passed over.
  // E_FAIL while the drawing is not seeded.
  virtual HRESULT GetBlockRecords(const RDxDwgUnderlayGenerator& generator,
                                  const KxDwgGeomPath& path,
                                  const std::vector<KxDwgRecord>*& records) = 0;
  // The records of a block by its name: the root block's is empty.
  virtual HRESULT GetNamedBlockRecords(const RDxDwgUnderlayGenerator& generator,
                                       const std::wstring& block,
                                       const std::vector<KxDwgRecord>*& records) = 0;
  // The block that the block reference at the end of the path inserts; the root block's empty
  // name for an empty path. E_FAIL where the path ends on no block reference.
  virtual HRESULT GetInsertedBlock(const RDxDwgUnderlayGenerator& generator,
                                   const KxDwgGeomPath& path, std::wstring& block) = 0;
  // The pieces of the complex entity at the end of the path, by their index.
  virtual HRESULT GetPieces(const RDxDwgUnderlayGenerator& generator, const KxDwgGeomPath& path,
                            std::map<LONG, KxDwgGeometry>& pieces) = 0;
  // From the space of the entity at the end of the path to the model's.
  virtual HRESULT GetNetTransform(const RDxDwgUnderlayGenerator& generator,
                                  const KxDwgGeomPath& path, ZmGeMatrix3d& transform) = 0;
  // Widens the corners, which the caller starts empty, by the drawing's entities in model space,
  // the crop not applied. E_FAIL for a drawing that holds a spline, whose box needs a kernel.
  virtual HRESULT GetRangeBox(const RDxDwgUnderlayGenerator& generator, ZmGePoint3d& minimum,
                              ZmGePoint3d& maximum) = 0;
};
