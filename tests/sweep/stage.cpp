/*
 * Places a scene's documents in an extra assembly and explores everything from there, noting for
 * each object the document that led to it.
 */
#include "sweep/stage.h"

#include <algorithm>

#include "support/calls.h"

Stage::Stage(Scene scene) : scene_(std::move(scene)) {
  const TestDocument assembly = NewAssembly();
  for (const TestDocument& document : scene_.documents) {
    CComPtr<ComponentOccurrence> occurrence;
    // A document that cannot be placed merely gets no occurrence.
    if (SUCCEEDED(assembly->Place(document.Script(), 1, 2, 3, &occurrence)))
      occurrences_.push_back(occurrence);
  }
  // Added after the loop, so that it is not placed in itself. Explore relies on its being last.
  scene_.documents.push_back(assembly);
}

Specimens Stage::Explore(const EmptyDocumentsOffer* offer) const {
  Explorer explorer;
  const size_t ownAssembly = scene_.documents.size() - 1;
  for (size_t home = 0; home <= ownAssembly; ++home)
    explorer.Explore(scene_.documents[home].Script(), home);
  for (IUnknown* object : scene_.objects)
    explorer.Explore(object, 0);
  for (IUnknown* object : scene_.deleted)
    explorer.Explore(object, 0);
  for (ComponentOccurrence* occurrence : occurrences_) {
    explorer.ExploreThrough(*occurrence, ownAssembly);
    explorer.Explore(occurrence, ownAssembly);
  }
  explorer.Explore(RunningHost()->Identity(), 0);
  if (offer)
    explorer.MarkWhatEmptyDocumentsOffer(*offer);
  Specimens found = explorer.Found();
  for (Specimen& specimen : found) {
    // COM promises one identity per object only for IUnknown, so both sides are compared as that.
    specimen.isDeleted = std::ranges::any_of(
        scene_.deleted, [&](IUnknown* object) { return As<IUnknown>(object) == specimen.object; });
  }
  return found;
}

void Stage::Close() {
  for (const TestDocument& document : scene_.documents)
    EXPECT_OK(document->Close());
}
