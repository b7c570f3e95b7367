// Builds work features on a block, moves them by redefining a plane, reads one of them through an
// assembly, and sets a coordinate system on them. Numbers are centimetres and radians.

var host = new ActiveXObject("Calvora.Host");

// The face whose corners all lie at the height z.
function faceAt(faces, z) {
  for (var each = new Enumerator(faces); !each.atEnd(); each.moveNext()) {
    var face = each.item();
    var level = face.Vertices.Count > 0;
    for (var corners = new Enumerator(face.Vertices); !corners.atEnd(); corners.moveNext()) {
      if (Math.abs(corners.item().Point.Z - z) > 0.000001) level = false;
    }
    if (level) return face;
  }
  return null;
}

function show(label, point) {
  WScript.Echo(label + ": " + point.X + ", " + point.Y + ", " + point.Z);
}

var part = host.NewPart();
var planes = part.WorkPlanes;
var top = faceAt(part.AddBlock(4, 2, 1).Faces, 1);

var lid = planes.AddByPlaneAndOffset(top, "15 mm");
lid.Name = "Lid";
var middle = part.WorkPoints.AddByCentroid(top.EdgeLoops.Item(1));
var post = part.WorkAxes.AddByNormalToSurface(top, middle);
var knob = part.WorkPoints.AddByCurveAndEntity(post, lid);
show("Knob", knob.Point);

lid.SetByPlaneAndOffset(planes.Item("XY Plane"), 4);
show("Knob on the raised lid", knob.Point);

for (var each = new Enumerator(planes); !each.atEnd(); each.moveNext()) {
  WScript.Echo(each.item().Name);
}

try {
  part.WorkAxes.AddByTwoPlanes(lid, top);
} catch (error) {
  WScript.Echo("Parallel planes give no axis");
}

var occurrence = host.NewAssembly().Place(part, 10, 0, 0);
show("Knob in the assembly", occurrence.CreateGeometryProxy(knob).Point);

part.Undo();
show("Knob after undo", knob.Point);

var definition = part.UserCoordinateSystems.CreateDefinition();
definition.SetThreePoints(knob, middle, part.WorkPoints.Item("Origin"));
var system = part.UserCoordinateSystems.Add(definition);
lid.Definition.Offset.Expression = "5 mm";
show(system.Name + " on the lowered lid", system.Origin.Point);
