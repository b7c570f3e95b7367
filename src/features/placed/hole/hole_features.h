/*
 * Declares the collection through which the holes of a part or an assembly are listed and new ones
 * are made. A caller first makes a placement definition with one of the Create...Placement
 * methods, then hands it to an Add method together with the diameter and the way the hole ends: a
 * depth, a termination object or through all. The inline Add methods differ in nothing but the
 * hole shape, and pass their arguments on to one private method for that way of ending. The two
 * free functions at the end read a placement argument and make a fastener description.
 */
#pragma once

#include "asmmodel/features/body_modifying.h"
#include "dsgmodel/features/placed/hole.h"
#include "features/base/twin_collection.h"
#include "idl/features/placed/hole.h"

#include <memory>

// A forward declaration is enough for the unique_ptr parameter of MakeTap, but code that calls or
// defines MakeTap needs the full type, since destroying the pointer deletes the record.
class NMxThreadInfo;
struct KxHoleInputs;
struct KxHolePlacementRecord;

// Holes as the features of a part and those of an assembly know them; an assembly lists its slots
// under the same number.
struct KxHoleKind {
  // Taken from the model class rather than written out again, so the two identifiers cannot drift
  // apart.
  static constexpr UTxGUID g_guid = RDxHole::g_guid;
  // A match on this number alone does not tell a hole from a slot in an assembly, so a listing by
  // kind needs a further test.
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kHole;
};

// The holes of a part or of an assembly, which are the features of the hole template that are no
// slots, and the makers of new holes and of what they take. An assembly's hole drills the
// occurrences that it meets.
class CKxHoleFeatures final
    : public KxTwinFeatureCollection<HoleFeatures, HoleFeature, KxHoleKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  // This code names the collection object itself, not the holes in it.
  LONG TypeCode() const override { return kHoleFeaturesObject; }

  // Gives the same HoleTapInfo type as CreateStandardThreadInfoFromTable. Here the thread is
  // spelled out by diameter, pitch and values; there it is named by a designation.
  HRESULT CreateStandardThreadInfo(VARIANT_BOOL metric, VARIANT_BOOL internal,
                                   VARIANT_BOOL rightHanded, BSTR nominalDiameter, BSTR pitch,
                                   BSTR threadClass, LONG diameterReference,
                                   VARIANT_BOOL fullLength, BSTR threadType, VARIANT threadDepth,
                                   VARIANT value1, VARIANT value2, VARIANT value3, VARIANT value4,
                                   VARIANT value5, VARIANT value6, VARIANT value7,
                                   HoleTapInfo** result) override;
  // The Flag forms take a VARIANT_BOOL `flat` where the forms without Flag take a VARIANT
  // `drillPointType`. The other arguments and their order are the same in both families, so the
  // two are easy to mix up. VARIANT_TRUE is -1, so test such a flag against VARIANT_FALSE and not
  // against 1.
  HRESULT AddDistanceHoleFlag1(IDispatch* placement, VARIANT diameter, VARIANT depth,
                               LONG direction, VARIANT_BOOL flat, VARIANT angle,
                               HoleFeature** result) override;
  HRESULT AddDistanceHoleFlag2(IDispatch* placement, VARIANT diameter, VARIANT depth,
                               LONG direction, VARIANT value1, VARIANT value2, VARIANT_BOOL flat,
                               VARIANT angle, HoleFeature** result) override;
  HRESULT AddDistanceHoleFlag3(IDispatch* placement, VARIANT diameter, VARIANT depth,
                               LONG direction, VARIANT value1, VARIANT value2, VARIANT_BOOL flat,
                               VARIANT angle, HoleFeature** result) override;
  HRESULT AddDistanceHoleFlag4(IDispatch* placement, VARIANT diameter, VARIANT depth,
                               LONG direction, VARIANT value1, VARIANT value2, VARIANT_BOOL flat,
                               VARIANT angle, HoleFeature** result) override;
  // In the To forms a termination object and its flag stand where the distance forms have depth
  // and direction.
  HRESULT AddToHoleFlag1(IDispatch* placement, VARIANT diameter, IDispatch* termination,
                         VARIANT_BOOL terminationFlag, VARIANT_BOOL flat, VARIANT angle,
                         HoleFeature** result) override;
  HRESULT AddToHoleFlag2(IDispatch* placement, VARIANT diameter, IDispatch* termination,
                         VARIANT_BOOL terminationFlag, VARIANT value1, VARIANT value2,
                         VARIANT_BOOL flat, VARIANT angle, HoleFeature** result) override;
  HRESULT AddToHoleFlag3(IDispatch* placement, VARIANT diameter, IDispatch* termination,
                         VARIANT_BOOL terminationFlag, VARIANT value1, VARIANT value2,
                         VARIANT_BOOL flat, VARIANT angle, HoleFeature** result) override;
  HRESULT AddToHoleFlag4(IDispatch* placement, VARIANT diameter, IDispatch* termination,
                         VARIANT_BOOL terminationFlag, VARIANT value1, VARIANT value2,
                         VARIANT_BOOL flat, VARIANT angle, HoleFeature** result) override;
  // A hole through everything has no bottom, so these forms take no depth, drill point or angle.
  // The direction is still needed to know which way to cut.
  HRESULT AddThroughAllHole1(IDispatch* placement, VARIANT diameter, LONG direction,
                             HoleFeature** result) override;
  HRESULT AddThroughAllHole2(IDispatch* placement, VARIANT diameter, LONG direction, VARIANT value1,
                             VARIANT value2, HoleFeature** result) override;
  HRESULT AddThroughAllHole3(IDispatch* placement, VARIANT diameter, LONG direction, VARIANT value1,
                             VARIANT value2, HoleFeature** result) override;
  HRESULT AddThroughAllHole4(IDispatch* placement, VARIANT diameter, LONG direction, VARIANT value1,
                             VARIANT value2, HoleFeature** result) override;
  HRESULT CreateStandardThreadInfoFromTable(VARIANT_BOOL make, BSTR threadType, BSTR designation,
                                            BSTR threadClass, VARIANT_BOOL fullLength,
                                            VARIANT threadDepth, HoleTapInfo** result) override;
  HRESULT CreateTaperedThreadInfo(VARIANT_BOOL make, BSTR threadType, BSTR designation,
                                  TaperedThreadInfo** result) override;
  // The four kinds of placement need different things before a hole can be made from them. One on
  // sketch points needs at least one point.
  HRESULT CreateSketchPlacement(ObjectCollection* points,
                                SketchHolePlacementDefinition** result) override;
  // A linear placement is complete with a plane and both edges; the distances and the point are
  // not part of that test.
  HRESULT CreateLinearPlacement(IDispatch* plane, IDispatch* firstEdge, VARIANT firstDistance,
                                IDispatch* secondEdge, VARIANT secondDistance, IDispatch* point,
                                LinearHolePlacementDefinition** result) override;
  // The reference may be an edge or a face: either one, together with the plane, completes the
  // placement.
  HRESULT CreateConcentricPlacement(IDispatch* plane, IDispatch* reference,
                                    ConcentricHolePlacementDefinition** result) override;
  // The direction may come from a plane, an edge or an axis, and one of them is enough beside the
  // point.
  HRESULT CreatePointPlacement(IDispatch* point, IDispatch* direction,
                               PointHolePlacementDefinition** result) override;
  HRESULT CreateClearanceInfo(BSTR standard, BSTR fastenerType, BSTR size, VARIANT fit,
                              HoleClearanceInfo** result) override;
  HRESULT AddDistanceHole1(IDispatch* placement, VARIANT diameter, VARIANT depth, LONG direction,
                           VARIANT drillPointType, VARIANT angle, HoleFeature** result) override;
  // Form 2 is the counterbore, 3 the countersink and 4 the spotface, here and in the To family.
  // The signatures of the three are identical, so a wrong shape in one of the bodies would compile
  // and quietly make another kind of hole.
  HRESULT AddDistanceHole2(IDispatch* placement, VARIANT diameter, VARIANT depth, LONG direction,
                           VARIANT value1, VARIANT value2, VARIANT drillPointType, VARIANT angle,
                           HoleFeature** result) override {
    // The addresses are those of this call's own parameters and die with it, so AddDistanceHole
    // may read through them but must not keep them. Being non-null, they also mark the hole as one
    // with a bore.
    return AddDistanceHole(RDxHoleTypeEnum::kCounterbore, placement, diameter, depth, direction,
                           &value1, &value2, drillPointType, angle, result);
  }
  HRESULT AddDistanceHole3(IDispatch* placement, VARIANT diameter, VARIANT depth, LONG direction,
                           VARIANT value1, VARIANT value2, VARIANT drillPointType, VARIANT angle,
                           HoleFeature** result) override {
    // What the two values measure depends on the shape, so they are passed on in the order given
    // and are not judged here.
    return AddDistanceHole(RDxHoleTypeEnum::kCountersink, placement, diameter, depth, direction,
                           &value1, &value2, drillPointType, angle, result);
  }
  HRESULT AddDistanceHole4(IDispatch* placement, VARIANT diameter, VARIANT depth, LONG direction,
                           VARIANT value1, VARIANT value2, VARIANT drillPointType, VARIANT angle,
                           HoleFeature** result) override {
    return AddDistanceHole(RDxHoleTypeEnum::kSpotface, placement, diameter, depth, direction,
                           &value1, &value2, drillPointType, angle, result);
  }
  HRESULT AddToHole1(IDispatch* placement, VARIANT diameter, IDispatch* termination,
                     VARIANT_BOOL terminationFlag, VARIANT drillPointType, VARIANT angle,
                     HoleFeature** result) override;
  HRESULT AddToHole2(IDispatch* placement, VARIANT diameter, IDispatch* termination,
                     VARIANT_BOOL terminationFlag, VARIANT value1, VARIANT value2,
                     VARIANT drillPointType, VARIANT angle, HoleFeature** result) override {
    // Same pattern as AddDistanceHole2: the shape is fixed here, and the pointers are good until
    // the call returns.
    return AddToHole(RDxHoleTypeEnum::kCounterbore, placement, diameter, termination,
                     terminationFlag, &value1, &value2, drillPointType, angle, result);
  }
  HRESULT AddToHole3(IDispatch* placement, VARIANT diameter, IDispatch* termination,
                     VARIANT_BOOL terminationFlag, VARIANT value1, VARIANT value2,
                     VARIANT drillPointType, VARIANT angle, HoleFeature** result) override {
    return AddToHole(RDxHoleTypeEnum::kCountersink, placement, diameter, termination,
                     terminationFlag, &value1, &value2, drillPointType, angle, result);
  }
  HRESULT AddToHole4(IDispatch* placement, VARIANT diameter, IDispatch* termination,
                     VARIANT_BOOL terminationFlag, VARIANT value1, VARIANT value2,
                     VARIANT drillPointType, VARIANT angle, HoleFeature** result) override {
    return AddToHole(RDxHoleTypeEnum::kSpotface, placement, diameter, termination, terminationFlag,
                     &value1, &value2, drillPointType, angle, result);
  }

 protected:
  HRESULT ListItems(RDxNodes& features) override;

 private:
  // A tap of a hole from the record: full length, or to the depth.
  HRESULT MakeTap(std::unique_ptr<NMxThreadInfo> record, LONG reference, VARIANT_BOOL fullLength,
                  const VARIANT& depth, HoleTapInfo** result);
  // The bore values are null for a plain hole.
  HRESULT AddDistanceHole(RDxHoleTypeEnum shape, IDispatch* placement, const VARIANT& diameter,
                          const VARIANT& depth, LONG direction, const VARIANT* first,
                          const VARIANT* second, const VARIANT& drillPointType,
                          const VARIANT& angle, HoleFeature** result);
  // `first` and `second` go together: forms 2 to 4 pass both, along with the shape that says how
  // to read them. The termination is a bare IDispatch, so its type is known only at run time.
  HRESULT AddToHole(RDxHoleTypeEnum shape, IDispatch* placement, const VARIANT& diameter,
                    IDispatch* termination, VARIANT_BOOL terminationFlag, const VARIANT* first,
                    const VARIANT* second, const VARIANT& drillPointType, const VARIANT& angle,
                    HoleFeature** result);
  // Has no drill point or angle to pass on, unlike its two siblings, because the hole has no
  // bottom.
  HRESULT AddThroughAllHole(RDxHoleTypeEnum shape, IDispatch* placement, const VARIANT& diameter,
                            LONG direction, const VARIANT* first, const VARIANT* second,
                            HoleFeature** result);
  // The steps that every Add shares once its placement is read.
  HRESULT Create(KxHoleInputs& inputs, HoleFeature** result);
};

// The placement that an Add is given: a hole placement definition, or a collection of sketch
// points. E_INVALIDARG for anything else, and for an empty collection.
HRESULT KxDecodeHolePlacement(IDispatch* placement, KxHolePlacementRecord& record);

// A fastener chosen for a hole or a slot not yet made: three texts that may not be empty, and a fit
// code that may be left out for the normal fit.
HRESULT KxCreateClearanceInfo(KxOwner owner, BSTR standard, BSTR fastenerType, BSTR size,
                              const VARIANT& fit, HoleClearanceInfo** result);
