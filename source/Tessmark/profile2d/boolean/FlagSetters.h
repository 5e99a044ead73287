#pragma once

#include <cstdint>
#include <vector>

#include "Tessmark/profile2d/boolean/BooleanEngine.h"

namespace Tolvar::TessmarkProfile2DBool {

/// What a flag setter may ask about an edge.
class IEdgeInfo {
public:
  virtual ~IEdgeInfo() = default;

  virtual std::uint32_t group() const = 0;
  /// Whether any edge covers this one, and whether one of another group does.
  virtual bool isShared() const = 0;
  virtual bool isOnOtherGroup() const = 0;
  /// An edge is on the boundary of its own group and of those that cover it, and outside any other linear group.
  /// `kUndecided` when there is no such group.
  virtual PointClass classify(std::uint32_t other) = 0;
};

class EdgeInfoImpl final : public IEdgeInfo {
public:
  EdgeInfoImpl(BooleanEngine& engine, const BooleanEngine::Edge& edge) : engine_(engine), edge_(edge) {}

  std::uint32_t group() const override { return edge_.group(); }
  bool isShared() const override { return edge_.coincidence != nullptr; }
  bool isOnOtherGroup() const override;
  PointClass classify(std::uint32_t other) override;

private:
  bool isCoveredBy(std::uint32_t other) const;

  BooleanEngine& engine_;
  const BooleanEngine::Edge& edge_;
  std::vector<PointClass> classes_;  ///< By group; undecided until asked for.
};

/// Chooses the low 32 bits of the tag data for each segment of an edge. This one leaves them as they are.
class IFlagSetter {
public:
  virtual ~IFlagSetter() = default;
  virtual std::uint32_t setFlags(std::uint32_t old, IEdgeInfo& /*info*/) const { return old; }
};

/// Writes one of three values under a mask, by where the edge lies to the other of two groups. With a mask of 0 the
/// whole value is added to the old bits.
class StdFlagSetter final : public IFlagSetter {
public:
  StdFlagSetter(std::uint32_t mask, std::uint32_t insideValue, std::uint32_t outsideValue, std::uint32_t boundaryValue)
      : mask_(mask),
        insideValue_(masked(insideValue)),
        outsideValue_(masked(outsideValue)),
        boundaryValue_(masked(boundaryValue)) {}

  std::uint32_t setFlags(std::uint32_t old, IEdgeInfo& info) const override;

private:
  std::uint32_t masked(std::uint32_t value) const { return mask_ != 0 ? value & mask_ : value; }

  std::uint32_t mask_;
  std::uint32_t insideValue_;
  std::uint32_t outsideValue_;
  std::uint32_t boundaryValue_;
};

}  // namespace Tolvar::TessmarkProfile2DBool
