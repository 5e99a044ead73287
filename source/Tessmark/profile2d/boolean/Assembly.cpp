#include <algorithm>

#include "Tessmark/profile2d/boolean/BooleanEngine.h"
#include "Tessmark/profile2d/boolean/FlagSetters.h"

namespace Tolvar::TessmarkProfile2DBool {
namespace {

/// A closed contour of the result that encloses no more than this is dropped.
constexpr double kSliverArea = 1e-10;

void takeInto(std::vector<BooleanEngine::Edge*>& chain, BooleanEngine::Edge& edge) {
  edge.selected = false;
  edge.chained = true;
  chain.push_back(&edge);
}

}  // namespace

/// The edge that turns furthest to the left, passing over those that another arriving edge needs for the same turn.
/// Arriving and leaving edges so pair up like brackets, and no two contours cross at the node.
BooleanEngine::Edge* BooleanEngine::nextEdgeAtNode(const Edge& arriving) const {
  const std::vector<VertexNode::Entry>& entries = nodes_[arriving.node[kEnd]].entries;
  int open = 0;
  for (std::size_t step = 1; step < entries.size(); ++step) {
    const VertexNode::Entry& entry = entries[(arriving.slot[kEnd] + entries.size() - step) % entries.size()];
    if (!entry.edge->selected) continue;
    if (entry.end == kStart && open == 0) return entry.edge;
    open += entry.end == kEnd ? 1 : -1;
  }
  return nullptr;
}

Status2D BooleanEngine::assembleRegions() {
  Status2D worst = Status2D::kOk;
  std::vector<Edge*> chain;
  for (Edge& first : edges_) {
    for (Edge* edge = first.selected ? &first : nullptr; edge;) {
      takeInto(chain, *edge);
      nodes_[edge->node[kStart]].mark = chain.size();

      // Back at a node that it has passed, the chain sheds the loop from there on.
      if (const std::size_t mark = nodes_[edge->node[kEnd]].mark; mark != 0) {
        const auto loop = std::span(chain).subspan(mark - 1);
        worst = std::max(worst, appendToResult(loop, true));
        for (const Edge* member : loop) nodes_[member->node[kStart]].mark = 0;
        chain.resize(mark - 1);
        if (chain.empty()) break;
      }
      edge = nextEdgeAtNode(*chain.back());
    }
    if (!chain.empty()) return std::max(worst, Status2D::kCannotClose);
  }
  return worst;
}

Status2D BooleanEngine::assembleChains() {
  const auto follower = [this](const Edge& edge) {
    const bool goesOn = edge.node[kEnd] != kNoNode && nodes_[edge.node[kEnd]].entries.size() == 2;
    return goesOn ? nextEdgeAtNode(edge) : nullptr;
  };
  Status2D worst = Status2D::kOk;
  std::vector<Edge*> chain;
  for (Edge& first : edges_) {
    if (!first.selected) continue;
    chain.clear();
    for (Edge* edge = &first; edge; edge = follower(*edge)) takeInto(chain, *edge);
    worst = std::max(worst, appendToResult(chain, false));
  }
  return worst;
}

Status2D BooleanEngine::appendToResult(std::span<Edge* const> chain, bool close) {
  Contour2D contour;
  const Status2D status = buildContour(chain, contour.impl(), close);
  if (!isFailure(status) && (!close || contour.absArea() > kSliverArea)) result_.append(std::move(contour));
  return status;
}

Status2D BooleanEngine::buildContour(std::span<Edge* const> chain, IContour2D& contour, bool close) const {
  Status2D status = Status2D::kOk;
  for (std::size_t next = 0; next < chain.size();) {
    // Edges that follow each other on one contour are copied in one piece, so the cut between them leaves no vertex.
    const Edge& first = *chain[next];
    double end = first.param[kStart];
    for (; next < chain.size() && chain[next]->record == first.record && chain[next]->param[kStart] == end; ++next) {
      end = chain[next]->param[kEnd];
    }
    status = first.contour().appendSubContour(first.param[kStart], end, contour, assemblyTol());
    if (isFailure(status)) return status;
  }
  if (!close) return status;
  return contour.closeIfEndsMeet(assemblyTol()) ? Status2D::kOk : Status2D::kCannotClose;
}

Status2D BooleanEngine::assembleFlagged(const IFlagSetter& setter) {
  for (auto next = edges_.begin(); next != edges_.end() && next->group() == 0;) {
    const ContourRecord& record = *next->record;
    IContour2D& contour = result_.appendEmpty()->impl();
    bool isWhole = true;
    for (; next != edges_.end() && next->record == &record; ++next) {
      isWhole = isWhole && appendFlagged(*next, setter, contour);
    }
    if (record.working->isClosed()) isWhole = isWhole && contour.closeIfEndsMeet(assemblyTol());
    if (!isWhole) contour.copyFrom(*record.working);
  }
  return Status2D::kOk;
}

bool BooleanEngine::appendFlagged(const Edge& edge, const IFlagSetter& setter, IContour2D& contour) {
  constexpr std::int64_t kLowWord = 0xFFFFFFFF;
  EdgeInfoImpl info(*this, edge);
  for (int i = 0; i < edge.pieceCount(); ++i) {
    CachedSeg2D piece = edge.piece(i);
    std::int64_t& data = piece.tagForWrite().data;
    data = (data & ~kLowWord) | setter.setFlags(static_cast<std::uint32_t>(data), info);
    if (isFailure(contour.appendSeg(piece, false, assemblyTol()))) return false;
  }
  return true;
}

}  // namespace Tolvar::TessmarkProfile2DBool
