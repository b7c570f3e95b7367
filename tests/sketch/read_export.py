"""Has an independent reader open the DXF file that SketchExportTest.WritesEveryKindOfGeometry wrote."""

import math
import sys

import ezdxf

drawing = ezdxf.readfile(sys.argv[1])
assert not drawing.audit().has_errors

entities = list(drawing.modelspace())
kinds = [entity.dxftype() for entity in entities]
assert kinds == ["LINE"] * 4 + ["CIRCLE", "ARC", "POINT", "POLYLINE", "POLYLINE"], kinds
*lines, circle, arc, point, ellipse, spline = entities

assert [line.dxf.start for line in lines] == [(0, 0, 0), (4, 0, 0), (4, 2, 0), (0, 2, 0)]
assert lines[-1].dxf.end == lines[0].dxf.start
assert (circle.dxf.center, circle.dxf.radius, circle.dxf.layer) == ((1, 1, 0), 0.25, "CONSTRUCTION")
assert arc.start_point.isclose((5, 0, 0), abs_tol=1e-9)
assert arc.end_point.isclose((0, 5, 0), abs_tol=1e-9)
assert point.dxf.location == (7, 8, 0)

assert ellipse.is_closed and not spline.is_closed
assert all(math.isclose(math.hypot((x - 1) / 3, y / 2), 1) for x, y, _ in ellipse.points())
assert list(spline.points())[-1].isclose((8, 5, 0))
