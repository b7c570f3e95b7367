/*
 * Finds the features that a sketch feeds, directly or through helper nodes, and remembers whether
 * there are any.
 */
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/sketch/source.h"
#include "objstore/database.h"
#include "paramcore/node_set.h"

RDxNodes RDxSketch::GetUsers() const {
  RDxNodes users;
  RDxNodeSet reached;
  reached.InsertAll(Dependents());
  // The set grows while it is walked, so the loop goes by index and reads the size anew each time.
  for (std::size_t next = 0; next < reached.size(); ++next) {
    RDxNode* node = reached[next];
    if (KxIsA<RDxFeature, RDxAssemblyFeature>(node) && !KxIsA<RDxAssemblySketch>(node)) {
      users.push_back(node);
    } else if (node->BrowserEntries().empty() && !KxIsA<RDxSketchSource>(node)) {
      reached.InsertAll(node->Dependents());
    }
  }
  return users;
}

bool RDxSketch::IsConsumed() const {
  const std::uint64_t revision = Database() ? Database()->Revision() : 0;
  // The answer holds for one revision of the database.
  if (!consumed_ || consumed_->first != revision) {
    consumed_ = {revision, !GetUsers().empty()};
  }
  return consumed_->second;
}
