/*
 * Builds each scene in new documents on every call and hands them back with a part ahead of the
 * assembly that places it.
 */
#include "mass/mass_scene.h"

#include "support/solids.h"

Scene MassScene() {
  const TestDocument part = NewPart();
  AddBlock(part, 2, 3, 4);
  AddSolid(part, MIxMakeCylinder({}, 1, -5));

  const TestDocument assembly = NewAssembly();
  assembly.Place(part, 10, 0, 0);
  return {{part, assembly}};
}

Scene DistantMassScene() {
  const TestDocument part = NewPart();
  AddSolid(part, MIxMakeSphere({1e308, 0, 0}, 1));
  return {{part}};
}
