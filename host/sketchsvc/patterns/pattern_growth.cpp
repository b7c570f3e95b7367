// How a sketch pattern brings its elements up to its counts.

#include <algorithm>

#include "apikit/early_return.h"
#include "dsgmodel/sketch/pattern2.h"
#include "dsgmodel/sketch/picture.h"
#include "paramcore/deletion.h"
#include "sketchsvc/sketches/geometry_copier.h"

HRESULT RDx2dSketchPattern::Compute() {
  KX_TRY(CheckCounts());
  return Regrow();
}

HRESULT RDx2dSketchPattern::Regrow() {
  const int columns = GetCurCount1();
  const std::size_t total = static_cast<std::size_t>(columns) * GetCurCount2();
  std::vector<ZmGeMatrix2d> motions(total);
  for (std::size_t flat = 1; flat < total; ++flat) {
    KX_TRY(GetMotion(static_cast<int>(flat / columns), static_cast<int>(flat % columns),
                     motions[flat]));
  }

  // An element keeps its copies while they are copies of the same pieces, moved in place, so
  // that what stands on them keeps them; only the others are made anew.
  RDxPlanarSketch& sketch = *GetPlanarSketch();
  std::vector<RDx2dSketchPatternElement*> elements = elements_.Items();
  std::vector<bool> kept(std::max(elements.size(), total), false);
  RDxNodes former;
  for (RDxPatternDim2* dimension : Dependents().Items<RDxPatternDim2>()) {
    former.push_back(dimension);
  }
  for (std::size_t flat = 1; flat < elements.size(); ++flat) {
    if (flat < total && items_.empty() && elements[flat]->GetAllItems().empty()) {
      KxGeometryCopier copier(sketch, motions[flat]);
      kept[flat] = copier.MoveOnto(parents_.Items(), elements[flat]->GetAllGeometry());
    }
    if (kept[flat]) {
      continue;
    }
    for (RDxGeometry2* copy : elements[flat]->GetAllGeometry()) {
      former.push_back(copy);
    }
    for (RDxNode* copy : elements[flat]->GetAllItems()) {
      former.push_back(copy);
      if (const auto* picture = KxMetaCast<RDxPicture>(copy)) {
        former.push_back(picture->GetFrame());
      }
    }
    if (flat >= total) {
      former.push_back(elements[flat]);
    }
  }
  KX_TRY(RDxDeletion(former).Run());
  elements.resize(std::min(elements.size(), total));

  while (elements.size() < total) {
    elements.push_back(GetFragment()->Create<RDx2dSketchPatternElement>(*this));
  }
  elements.front()->SetGeometry(parents_.Items());
  elements.front()->SetItems(items_.Items());
  for (std::size_t flat = 1; flat < total; ++flat) {
    if (kept[flat]) {
      continue;
    }
    KxGeometryCopier copier(sketch, motions[flat]);
    RDxGeometries2 copies = copier.CopyAll(parents_.Items());
    RDxNodes items = copier.CopyItems(items_.Items());
    for (RDxGeometry2* copy : copies) {
      copy->AddDependency(this);
    }
    for (RDxNode* copy : items) {
      copy->AddDependency(this);
    }
    elements[flat]->SetGeometry(std::move(copies));
    elements[flat]->SetItems(std::move(items));
  }
  for (RDx2dSketchPatternElement* element : elements) {
    RDxGeometries2 geometry = element->GetAllGeometry();
    if (!geometry.empty()) {
      GetFragment()->Create<RDxPatternDim2>(*this, std::move(geometry));
    }
  }
  if (const std::optional<std::vector<int>> suppressed = *requestedSuppression_) {
    for (std::size_t position = 0; position < elements.size(); ++position) {
      elements[position]->SetSuppressedFlag(
          std::ranges::count(*suppressed, static_cast<int>(position)) > 0);
    }
    requestedSuppression_.Set(std::nullopt);
  }
  elements_.Assign(std::move(elements));
  return S_OK;
}
