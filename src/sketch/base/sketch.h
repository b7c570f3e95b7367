/*
 * Passes the members of a sketch interface on to `CKxSketchBase`, arguments and HRESULT unchanged.
 * It holds no state and makes no checks, so behaviour is changed in the base and not here.
 * `Automation` has to derive from `CKxSketchBase`, and its constructors are taken over as they
 * are. No member is marked `override`, because an interface may declare just some of them; a
 * signature that drifts from the interface is therefore not reported at the member itself.
 */
#pragma once

#include "sketch/base/sketch_base.h"

// Puts the members of CKxSketchBase on the interfaces of a sketch; `Automation` is the
// KxAutomation or KxTwin over it. As there, the interface picks those that it declares.
template <class Automation>
class CKxSketch : public Automation {
  using Base = CKxSketchBase;

 public:
  using Automation::Automation;

  // The one member that does not go through `Base`. `this->` puts off the lookup of `GetCompanion`
  // until `Automation` is known, since a plain name is not looked up in a base that depends on a
  // template parameter.
  HRESULT GetCompanionObject(Companion** result) { return this->GetCompanion(result); }
  // `Base::` is needed here and below: without it the name would find this same member, which
  // would call itself without end.
  HRESULT get_Name(BSTR* name) { return Base::get_Name(name); }
  HRESULT put_Name(BSTR name) { return Base::put_Name(name); }
  HRESULT Edit() { return Base::Edit(); }
  HRESULT ExitEdit() { return Base::ExitEdit(); }
  HRESULT get_DatabaseState(LONG* value) { return Base::get_DatabaseState(value); }
  HRESULT put_DatabaseState(LONG value) { return Base::put_DatabaseState(value); }
  HRESULT get_ConstraintStatus(SketchConstraintStatusEnum* value) {
    return Base::get_ConstraintStatus(value);
  }
  // The flag goes through unconverted. True is -1 in a VARIANT_BOOL, and a detour through `bool`
  // would turn it into 1.
  HRESULT get_DeferUpdates(VARIANT_BOOL* value) { return Base::get_DeferUpdates(value); }
  HRESULT put_DeferUpdates(VARIANT_BOOL value) { return Base::put_DeferUpdates(value); }
  HRESULT SketchServiceOperation49() { return Base::SketchServiceOperation49(); }
  HRESULT get_Color(Color** result) { return Base::get_Color(result); }
  HRESULT put_Color(Color* value) { return Base::put_Color(value); }
  HRESULT get_LineType(LineTypeEnum* value) { return Base::get_LineType(value); }
  HRESULT put_LineType(LineTypeEnum value) { return Base::put_LineType(value); }
  HRESULT get_LineWeight(double* value) { return Base::get_LineWeight(value); }
  HRESULT put_LineWeight(double value) { return Base::put_LineWeight(value); }
  HRESULT GetCustomLineType(BSTR* name, BSTR* description) {
    return Base::GetCustomLineType(name, description);
  }
  // `name` and `definition` have the same type, so the compiler does not notice if they change
  // places.
  HRESULT SetCustomLineType(BSTR name, BSTR definition, VARIANT_BOOL replace) {
    return Base::SetCustomLineType(name, definition, replace);
  }
  // `copy` and `detach` are neighbours of one type; keep their order the same as in the base.
  HRESULT TransformByVector(IDispatch* items, IDispatch* vector, VARIANT_BOOL copy,
                            VARIANT_BOOL detach, ObjectsEnumerator** result) {
    return Base::TransformByVector(items, vector, copy, detach, result);
  }
  // The angle comes before the flags. Numbers convert silently, so an angle of 0.5 put in the
  // place of `copy` would arrive as 0, which is false.
  HRESULT TransformAboutPoint(IDispatch* items, IDispatch* center, double angle, VARIANT_BOOL copy,
                              VARIANT_BOOL detach, ObjectsEnumerator** result) {
    return Base::TransformAboutPoint(items, center, angle, copy, detach, result);
  }
  HRESULT TransferToSketch(Sketch* target) { return Base::TransferToSketch(target); }
  // `position` comes by value, but that copies just the outer structure: a string or object in it
  // still belongs to the caller and must not be cleared here.
  HRESULT TransferEntitiesToSketch(IDispatch* items, Sketch* target, VARIANT position) {
    return Base::TransferEntitiesToSketch(items, target, position);
  }
  // Three flags in a row, told apart by position alone: side, chain, construction.
  HRESULT OffsetByDistance(IDispatch* curves, double distance, VARIANT_BOOL rightSide,
                           VARIANT_BOOL followChain, VARIANT_BOOL construction,
                           SketchEntitiesEnumerator** result) {
    return Base::OffsetByDistance(curves, distance, rightSide, followChain, construction, result);
  }
  // Takes no side and no distance, just the point, so its flags begin with `followChain`.
  HRESULT OffsetThroughPoint(IDispatch* curves, IDispatch* point, VARIANT_BOOL followChain,
                             VARIANT_BOOL construction, SketchEntitiesEnumerator** result) {
    return Base::OffsetThroughPoint(curves, point, followChain, construction, result);
  }
  // This member and the next two have the same parameters, so a call passed to the wrong number
  // would still compile.
  HRESULT AddByTwoPointsAndSize1(IDispatch* first, IDispatch* second, double size,
                                 SketchEntitiesEnumerator** result) {
    return Base::AddByTwoPointsAndSize1(first, second, size, result);
  }
  HRESULT AddByTwoPointsAndSize2(IDispatch* first, IDispatch* second, double size,
                                 SketchEntitiesEnumerator** result) {
    return Base::AddByTwoPointsAndSize2(first, second, size, result);
  }
  HRESULT AddByTwoPointsAndSize3(IDispatch* first, IDispatch* second, double size,
                                 SketchEntitiesEnumerator** result) {
    return Base::AddByTwoPointsAndSize3(first, second, size, result);
  }
  HRESULT AddByThreePointsAndSize(IDispatch* first, IDispatch* second, IDispatch* third,
                                  double size, SketchEntitiesEnumerator** result) {
    return Base::AddByThreePointsAndSize(first, second, third, size, result);
  }
  // `angle` goes before `size`; both are doubles, and swapping them would compile.
  HRESULT AddByTwoPointsAngleAndSize(IDispatch* first, IDispatch* second, double angle, double size,
                                     SketchEntitiesEnumerator** result) {
    return Base::AddByTwoPointsAngleAndSize(first, second, angle, size, result);
  }

  HRESULT get_DataIO(DataIO** result) { return Base::get_DataIO(result); }
  // The base builds a new enumerator at each call. It leaves out spline handles, block instances
  // and internal geometry.
  HRESULT get_SketchEntities(SketchEntitiesEnumerator** result) {
    return Base::get_SketchEntities(result);
  }
  // From here on the result types differ from member to member, so passing a collection getter to
  // the wrong base member fails to compile.
  HRESULT get_SketchPoints(SketchPoints** result) { return Base::get_SketchPoints(result); }
  HRESULT get_SketchLines(SketchLines** result) { return Base::get_SketchLines(result); }
  HRESULT get_SketchArcs(SketchArcs** result) { return Base::get_SketchArcs(result); }
  HRESULT get_SketchCircles(SketchCircles** result) { return Base::get_SketchCircles(result); }
  HRESULT get_SketchEllipses(SketchEllipses** result) { return Base::get_SketchEllipses(result); }
  HRESULT get_SketchEllipticalArcs(SketchEllipticalArcs** result) {
    return Base::get_SketchEllipticalArcs(result);
  }
  HRESULT get_SketchSplines(SketchSplines** result) { return Base::get_SketchSplines(result); }
  HRESULT get_SketchFixedSplines(SketchFixedSplines** result) {
    return Base::get_SketchFixedSplines(result);
  }
  HRESULT get_SketchOffsetSplines(SketchOffsetSplines** result) {
    return Base::get_SketchOffsetSplines(result);
  }
  HRESULT get_SketchControlPointSplines(SketchControlPointSplines** result) {
    return Base::get_SketchControlPointSplines(result);
  }
  HRESULT get_SketchEquationCurves(SketchEquationCurves** result) {
    return Base::get_SketchEquationCurves(result);
  }
  // Geometric and dimension constraints are kept apart: `GetConstraintObject` in the base asks
  // `IsDimension` to choose the collection that makes the object.
  HRESULT get_GeometricConstraints(GeometricConstraints** result) {
    return Base::get_GeometricConstraints(result);
  }
  HRESULT get_DimensionConstraints(DimensionConstraints** result) {
    return Base::get_DimensionConstraints(result);
  }
  HRESULT get_TextBoxes(TextBoxes** result) { return Base::get_TextBoxes(result); }
  HRESULT get_SketchBlocks(SketchBlocks** result) { return Base::get_SketchBlocks(result); }
  HRESULT get_SketchRectangularPatterns(SketchRectangularPatterns** result) {
    return Base::get_SketchRectangularPatterns(result);
  }
  HRESULT get_SketchCircularPatterns(SketchCircularPatterns** result) {
    return Base::get_SketchCircularPatterns(result);
  }
};
