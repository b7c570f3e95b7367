/*
 * Gives circular, rectangular and feature-based patterns their own properties on top of the shared
 * CKxOccurrencePatternOf, whose template arguments name the direct and proxy interfaces and their
 * two type codes. The first two kinds pair a GetCopy, for reading, with a Redefine, through which
 * all their setters pass. The third has neither, because its edits replace one part of the pattern
 * at a time.
 */
#pragma once

#include <functional>

#include "assembly/patterns/pattern_base.h"

// Forward declarations are enough, since the records appear here only by reference in the
// signatures of Redefine.
struct KxCircularOccurrencePatternRecord;
struct KxRectangularOccurrencePatternRecord;

// The three kinds of occurrence pattern that this collection makes, with their own members.
// Every edit of a circular or rectangular one reads the whole definition, changes one value and
// hands the whole back.

class CKxCircularOccurrencePattern final
    : public CKxOccurrencePatternOf<CircularOccurrencePattern, CircularOccurrencePatternProxy,
                                    kCircularOccurrencePatternObject,
                                    kCircularOccurrencePatternProxyObject> {
 public:
  using CKxOccurrencePatternOf::CKxOccurrencePatternOf;

  HRESULT put_ParentComponents(ObjectCollection* components) override;
  // Hands out the parameter object and not a number. There is no setter here, so a client changes
  // the angle through that parameter; the counts and offsets below work alike.
  HRESULT get_AngleOffset(Parameter** result) override;
  HRESULT get_AxisEntity(IDispatch** result) override;
  HRESULT put_AxisEntity(IUnknown* axis) override;
  HRESULT get_AxisEntityNaturalDirection(VARIANT_BOOL* natural) override;
  HRESULT put_AxisEntityNaturalDirection(VARIANT_BOOL natural) override;
  HRESULT get_Count(Parameter** result) override;
  HRESULT get_LockRotation(VARIANT_BOOL* lock) override;
  HRESULT put_LockRotation(VARIANT_BOOL lock) override;
  // Null with S_OK when the pattern has no base point.
  HRESULT get_BasePoint(IDispatch** result) override;
  HRESULT put_BasePoint(IUnknown* point) override;
  HRESULT get_PositioningMethod(LONG* method) override;
  HRESULT put_PositioningMethod(LONG method) override;

 private:
  HRESULT GetCopy(RDxPolarUnassociatedComponentPatternCopy*& copy) const;
  // Calls `change` once, on a record already filled from the current definition, so a lambda sets
  // only the fields it means to alter.
  HRESULT Redefine(const std::function<void(KxCircularOccurrencePatternRecord&)>& change);
};

// Arranges elements along a column direction and a row direction, of which the row may be absent.
// Each direction has an entity, a sense, a count and an offset.
class CKxRectangularOccurrencePattern final
    : public CKxOccurrencePatternOf<RectangularOccurrencePattern, RectangularOccurrencePatternProxy,
                                    kRectangularOccurrencePatternObject,
                                    kRectangularOccurrencePatternProxyObject> {
 public:
  using CKxOccurrencePatternOf::CKxOccurrencePatternOf;

  HRESULT put_ParentComponents(ObjectCollection* components) override;
  HRESULT get_ColumnCount(Parameter** result) override;
  HRESULT get_ColumnEntity(IDispatch** result) override;
  HRESULT put_ColumnEntity(IUnknown* entity) override;
  HRESULT get_ColumnEntityNaturalDirection(VARIANT_BOOL* natural) override;
  HRESULT put_ColumnEntityNaturalDirection(VARIANT_BOOL natural) override;
  HRESULT get_ColumnOffset(Parameter** result) override;
  // Row and column count from 1 and are checked against the current counts.
  HRESULT get_OccurrencePatternElement(LONG row, LONG column,
                                       OccurrencePatternElement** result) override;
  HRESULT get_RowCount(Parameter** result) override;
  HRESULT get_RowEntity(IDispatch** result) override;
  HRESULT put_RowEntity(IUnknown* entity) override;
  HRESULT get_RowEntityNaturalDirection(VARIANT_BOOL* natural) override;
  HRESULT put_RowEntityNaturalDirection(VARIANT_BOOL natural) override;
  HRESULT get_RowOffset(Parameter** result) override;

 private:
  HRESULT GetCopy(RDxRectUnassociatedComponentPatternCopy*& copy) const;
  HRESULT Redefine(const std::function<void(KxRectangularOccurrencePatternRecord&)>& change);
};

// Takes its arrangement from a feature pattern, so it has no counts, offsets or directions of its
// own to offer.
class CKxFeatureBasedOccurrencePattern final
    : public CKxOccurrencePatternOf<
          FeatureBasedOccurrencePattern, FeatureBasedOccurrencePatternProxy,
          kFeatureBasedOccurrencePatternObject, kFeatureBasedOccurrencePatternProxyObject> {
 public:
  using CKxOccurrencePatternOf::CKxOccurrencePatternOf;

  HRESULT put_ParentComponents(ObjectCollection* components) override;
  HRESULT get_FeaturePattern(IDispatch** result) override;
  HRESULT put_FeaturePattern(IUnknown* feature) override;
};
