/*
 * Gathers a circuit's figures into one JSON object: the bounds, lane lengths, mean lane length,
 * gap, compactness, the three status-bar texts, the track list against the stock, the required
 * counts per system, and the chain of pieces. The required counts come from the circuit itself and
 * are then compared with the given stock. Piece kinds and orientations are written as their
 * integer enum values.
 */
#include "designer/cli/circuit_report.h"

#include "designer/circuit/dimensions.h"
#include "designer/circuit/status_texts.h"

namespace corvane::cli {

namespace {

// Pairs the piece count and the border count of one track system.
nlohmann::json SystemCounts(const TTrackList& list, TTrackSystem s) {
  return {{"pieces", list.Counts[s]}, {"borders", list.BorderCounts[s]}};
}

nlohmann::json Chain(const TCircuit& c) {
  nlohmann::json chain = nlohmann::json::array();
  for (const TTrack& p : c.Pieces) {
    const TRealPoint end = p.EndPoint();
    // Each entry gives the piece's start pose and width, with its end point and end angle taken
    // from the piece itself.
    chain.push_back({{"kind", static_cast<int>(p.Kind)},
                     {"orientation", static_cast<int>(p.Orientation)},
                     {"x", p.X},
                     {"y", p.Y},
                     {"angle", p.Angle},
                     {"width", p.Width},
                     {"end_x", end.X},
                     {"end_y", end.Y},
                     {"end_angle", p.EndAngle()}});
  }
  return chain;
}

}  // namespace

nlohmann::json CircuitReport(const TCircuit& c, int version, const TTrackList& stock,
                             int language) {
  TTrackList required;
  required.CountCircuit(c);
  const TBounds b = c.GetBounds();
  const TLaneLengths lengths = c.GetLaneLengths();
  // When CircuitGap returns nothing, "gap" is written as JSON null rather than left out.
  const auto gap = CircuitGap(c);
  return {
      {"title", c.Title},
      {"version", version},
      {"pieces", c.Count()},
      {"lane_pairs", c.LanePairs},
      {"closed", c.Closed},
      {"single_racing", c.SingleRacing},
      {"bounds", {b.MinX, b.MinY, b.MaxX, b.MaxY}},
      {"lane_lengths", std::vector<double>(lengths.begin(), lengths.end())},
      {"mean_lane_length", MeanLaneLength(c)},
      {"gap", gap ? nlohmann::json{{"distance", gap->Distance}, {"angle", gap->Angle}}
                  : nlohmann::json(nullptr)},
      {"compactness", Compactness(c)},
      {"status", {StatusClosedText(c, language), StatusSizeText(c), StatusLanesText(c)}},
      {"track_list", TrackListLines(required, stock, language)},
      {"required", {{"NINCO", SystemCounts(required, tsNINCO)}, {"SCX", SystemCounts(required, tsSCX)}}},
      {"chain", Chain(c)},
  };
}

}  // namespace corvane::cli
