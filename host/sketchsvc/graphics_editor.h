/*
 * Declares the class that carries out the graphics operations on geometry, sketches and line
 * types. It works against one object database, taken by reference when the editor is built and
 * used for its whole life.
 */
#pragma once

#include <string>

#include "objstore/database.h"
#include "sketchsvc/graphics_operations.h"

// Keeps graphics records on their geometry, and named line types on the root of the document.
class KxSketchGraphicsEditor final : public IKxSketchGraphicsOperations {
 public:
  explicit KxSketchGraphicsEditor(RSeDatabase& database) : database_(database) {}

  RDxGraphicsRecord ReadGraphics(const RDxGeometry2& geometry) override;
  HRESULT WriteGraphics(RDxGeometry2& geometry, const RDxGraphicsRecord& record) override;
  RDxGraphicsRecord ReadSharedGraphics(const RDxPlanarSketch& sketch) override;
  HRESULT ChangeAllGraphics(RDxPlanarSketch& sketch, const Change& change) override;
  HRESULT SetLayer(RDxGeometry2& geometry, RDxLayer* layer) override;
  HRESULT RefreshSketch(RDxPlanarSketch& sketch) override;
  HRESULT MakeLineType(const std::wstring& name, const std::wstring& definition, bool replace,
                       FBxLineType& lineType) override;
  FBxLineType GetLineType(LONG id) override;

 private:
  RDxObject* Root() const;

  // Borrowed, not owned: the database has to outlive the editor, and the reference cannot be
  // pointed at another one later.
  RSeDatabase& database_;
};
