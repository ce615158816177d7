#pragma once

#include "engine/core/math.h"

namespace OrvixUtils::Math3d {

/// The point of the unit disc that matches a point of the square around it.
Vec2 SquareToCircle(Vec2 input);

Vec3 RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle);

/// Whether two segments meet, ends included. Parallel ones never do.
bool IsLineLineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

/// Where two segments cross in the XY plane; the origin when they do not.
Vec3 LineLineIntersectionPoint(Vec3 lineAStart, Vec3 lineAEnd, Vec3 lineBStart, Vec3 lineBEnd);

/// Whether the point lies in the box that the two ends span.
bool IsInsideLine(Vec3 start, Vec3 end, float x, float y);
bool IsInsideLine(Vec3 p, Vec3 start, Vec3 end);

/// The foot of the perpendicular on the endless line through both ends.
Vec3 GetNormalPointOnLine(Vec3 point, Vec3 pathStart, Vec3 pathEnd);

/// `lineVec` is of unit length.
Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);

/// For a point on the segment's line: 0 on the segment, 1 at or before its start, 2 beyond its end.
int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);

Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);

}  // namespace OrvixUtils::Math3d
