#pragma once

#include <vector>

#include <Tolvar/Export.h>
#include <Tolvar/Points.h>

namespace Tolvar {

class Body;
class Darray;

/// A correspondence between the vertices of two profiles. Inert: a map never holds an entry, and no operation changes
/// it or writes an output.
class TOLVAR_API MorphingMap {
public:
  static const MorphingMap kNull;

  int length() const { return 0; }
  bool isNull() const { return true; }
  bool isIdentity() const { return false; }

  void add(int, int, int) {}
  void addAt(int, int, int, int) {}
  void del(int) {}
  void get(int, int&, int&, int&) const {}
  void setToExplicitIdentityMap(int) {}
  void createFromTwoPointLoops(const std::vector<Point2d>&, const std::vector<Point2d>&) {}
  void init() {}
  void print() const {}
  void normalize(int, int) {}
  void remapIndices(const std::vector<int>&, const std::vector<int>&) {}
};

/// Inert.
TOLVAR_API void makeIndexToEdgeMap(int, const Body&, const MorphingMap&, Darray&);
TOLVAR_API void splitMorphingMap(const Body&, const Body&, const MorphingMap&, Body&, MorphingMap&, MorphingMap&,
                                 MorphingMap&);

}  // namespace Tolvar
