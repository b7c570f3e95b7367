#include "sweep/stage.h"

#include "sweep/explorer.h"

Stage::Stage(Scene scene) : scene_(std::move(scene)) {
  const TestDocument assembly = NewAssembly();
  for (const TestDocument& document : scene_.documents) {
    CComPtr<ComponentOccurrence> occurrence;
    if (SUCCEEDED(assembly->Place(document.Script(), 1, 2, 3, &occurrence)))
      occurrences_.push_back(occurrence);
  }
  scene_.documents.push_back(assembly);
}

Specimens Stage::Explore() const {
  Explorer explorer;
  for (IUnknown* object : scene_.objects)
    explorer.Explore(object);
  for (const TestDocument& document : scene_.documents)
    explorer.Explore(document.Script());
  for (ComponentOccurrence* occurrence : occurrences_) {
    explorer.ExploreThrough(*occurrence);
    explorer.Explore(occurrence);
  }
  explorer.Explore(RunningHost()->Identity());
  return explorer.Found();
}

void Stage::Close() {
  for (const TestDocument& document : scene_.documents)
    EXPECT_OK(document->Close());
}
