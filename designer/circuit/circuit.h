#pragma once
// The circuit being designed: a chain of pieces 1..Count that always stay
// joined end to start, plus the settings stored with it.
//
// Operations that belong to other subsystems (file, drawing, closing, lane
// conversion, borders along curves) live in their own files and work on a
// TCircuit through this public interface.

#include <cstdint>
#include <string>
#include <vector>

#include "common/one_based.h"
#include "designer/pieces/track.h"
#include "designer/platform/color.h"

namespace corvane {

class Canvas;
struct TCircuitPictures;

constexpr int kMaxPieces = 300;
constexpr int kIconCount = 40;
constexpr int kDefaultWorkAreaLength = 3000;  // mm
constexpr int kDefaultWorkAreaWidth = 2000;

// Text entries an operation may ask its caller to show.
constexpr int kTextSelectTrackFirst = 104;  // "You must select a track before inserting."
constexpr int kTextInformation = 105;       // caption "Information"

struct TCircuitIcon {
  int Kind = 0;  // 0 = free slot
  double X = 0;  // top-left corner of the 32 x 32 pixel icon, mm
  double Y = 0;
  bool Selected = false;
  bool operator==(const TCircuitIcon&) const = default;
};

// Work-area outline owned by the settings: a x b rectangle (kind 0) or a
// rectangle with its top-left corner cut away (kind 1); kinds 2-4 unused.
struct TWorkAreaShape {
  int WorkLength = 0;  // a, mm
  int WorkWidth = 0;   // b
  int C = 0, D = 0, E = 0, F = 0;
  uint8_t ShapeKind = 0;
};

struct TBounds {
  int MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  bool operator==(const TBounds&) const = default;
};

// What an editing operation did. A refused operation may carry a message
// (text entries) for the caller to show; LimitReached says that it would have
// taken the chain beyond kMaxPieces and was refused before changing anything.
struct TEditResult {
  bool Done = false;
  int MessageText = -1;  // -1: nothing to show
  int MessageCaption = -1;
  bool LimitReached = false;
  explicit operator bool() const { return Done; }
};

using TLaneLengths = common::OneBasedArray<double, 8>;

// Pieces 1..size(), readable and editable in place; only the circuit adds,
// removes or reorders them so that the piece limit holds.
class TPieceChain {
 public:
  TTrack& operator[](long i) { return pieces_[i]; }
  const TTrack& operator[](long i) const { return pieces_[i]; }
  int size() const { return static_cast<int>(pieces_.size()); }
  bool empty() const { return pieces_.empty(); }
  auto begin() { return pieces_.begin(); }
  auto end() { return pieces_.end(); }
  auto begin() const { return pieces_.begin(); }
  auto end() const { return pieces_.end(); }

 private:
  friend class TCircuit;
  common::OneBasedVector<TTrack> pieces_;
};

class TCircuit {
 public:
  // Fields in the design's order (Count is Pieces.size()).
  double OriginX = 0;  // start corner of piece 1
  double OriginY = 0;
  bool DefaultOuterBorder = false;  // new pieces get an outer border
  bool DefaultInnerBorder = false;
  int LanePairs = 1;  // 1..4 for 2..8 lanes
  bool GridVisible = true;
  int GridSize = 200;  // mm; also the step of the move commands
  bool Closed = false;
  int MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;  // cached GetBounds, mm
  bool StartWithNinco = true;                  // system of a first piece
  int DetailLevel = 3;                         // 1..5
  double Scale = 5.0;                          // mm per screen pixel
  std::string Title;                           // UTF-8
  bool ShowColorCode = false;
  bool Modified = false;
  std::string TemplateFile;
  bool ShowTemplate = false;
  bool SingleRacing = false;
  TColor BackgroundColor = 0xFFFFFF;
  common::OneBasedArray<TCircuitIcon, kIconCount> Icons;
  int SelFirst = 0;  // selected range, 0 = none
  int SelLast = 0;
  bool ShowRulers = false;
  TWorkAreaShape WorkShape;
  TPieceChain Pieces;

  // Empty circuit with its origin at x, y snapped to the 200 mm grid
  // (halves to even). The work-area shape starts with the work-area size.
  TCircuit(int x, int y, int workAreaLength = kDefaultWorkAreaLength,
           int workAreaWidth = kDefaultWorkAreaWidth);
  // Whole copies go through Copy(), which keeps what the undo copy keeps.
  TCircuit(const TCircuit&) = delete;
  TCircuit& operator=(const TCircuit&) = delete;
  TCircuit(TCircuit&&) = default;
  TCircuit& operator=(TCircuit&&) = default;

  int Count() const { return Pieces.size(); }
  bool HasRoomFor(int added) const { return Count() + added <= kMaxPieces; }

  // The undo copy: settings, icons, selection and every piece field before
  // the outline; not Modified, ShowRulers or the work-area shape (those
  // start as in a new circuit of the given work-area size). Outlines are
  // recomputed in place; callers bringing a copy back call Relink(false).
  TCircuit Copy(int workAreaLength = kDefaultWorkAreaLength,
                int workAreaWidth = kDefaultWorkAreaWidth) const;

  // The insert command: adds a piece after the selected one, or replaces a
  // piece marked Replacing. Nothing selected: not done, with message 104
  // (caption 105). A full chain: not done, LimitReached.
  TEditResult InsertPiece(TTrackKind kind, uint8_t orientation);

  // Adds a piece at the end of the chain, joined to the last one. No
  // re-chaining, no selection change. False (and nothing changed) when the
  // chain is full.
  bool AppendPiece(TTrackKind kind, uint8_t orientation, TTrackSystem system);

  // Deletes pieces SelFirst..SelLast (single-racing sets stay) and sets
  // Modified; the pieces after a range from piece 1 stay where they were
  // drawn. The caller then calls Relink(false).
  void DeleteSelection();

  // Deletes the first selected piece and selects a neighbour; false when
  // nothing is selected. Selection range and chain are left to the caller.
  bool DeleteSelectedPiece();

  // Re-chains every piece from the origin; with keepFixed the Fixed piece
  // keeps its position and heading and the rest moves around it. Then
  // recomputes Closed and the cached box. Every piece after the first is
  // first given the system its predecessor leads into (FollowSystems).
  void Relink(bool keepFixed);

  // Turns the whole circuit and its icons about the centre of the cached
  // box (positive: clockwise on screen). Does not set Modified.
  void Rotate(double degrees);

  // Shift the circuit and its icons by GridSize, never past the work area.
  // True (and Modified set) when something moved.
  bool MoveUp(int workAreaLength, int workAreaWidth);
  bool MoveDown(int workAreaLength, int workAreaWidth);
  bool MoveLeft(int workAreaLength, int workAreaWidth);
  bool MoveRight(int workAreaLength, int workAreaWidth);

  // Box of every outline and of the borders that are on, in whole mm;
  // (0, 0, 0, 0) for an empty circuit. Icons do not count.
  TBounds GetBounds() const;
  // Stores GetBounds in MinX..MaxY.
  void RefreshBounds();

  // Hit test: clears every Selected, then selects and returns the highest
  // index whose piece contains (x, y) (single-racing curves never); 0 none.
  int PieceAt(int x, int y);

  bool ContainsKind(TTrackKind kind) const;

  // Catalogue pieces of a kind needed by the pieces of one system.
  int RequiredCount(TTrackKind kind, bool ninco) const;

  // The circuit is still within 800 mm of the work area (fresh bounds).
  bool CanInsert(int workAreaLength, int workAreaWidth) const;

  // One set of single-racing curves after the selected piece and at the end
  // of the chain. Refused whole when the 8 pieces do not fit, or (with the
  // insert message) when nothing is selected in a non-empty circuit.
  TEditResult AddSingleRacingSet();

  // Lane lengths in mm of lanes 1..2*LanePairs; the rest 0.
  TLaneLengths GetLaneLengths() const;

  // Paints the work area of lengthMm x heightMm (circuit_drawing.cpp):
  // background, template, grid, pieces, marks, infields, cut-out, icons.
  void Draw(Canvas& canvas, bool forPrinting, int heightMm, int lengthMm,
            const TCircuitPictures& pictures) const;

  // Chain editing for paste, cut and lane conversion. Each keeps the piece
  // limit: InsertPiecesAt is refused whole (false) when the pieces do not
  // fit. No re-chaining: callers call Relink.
  bool InsertPiecesAt(long index, const std::vector<TTrack>& pieces);
  void RemovePieces(long first, long last);

 private:
  // The circuit file stores no piece's system: reading gives each piece the
  // one its predecessor leads into. Edits that leave a piece in another
  // system (cutting one chicane of a pair, replacing a piece by a chicane)
  // are brought to that rule here, so what is shown is what reloads.
  void FollowSystems();
  void Chain();
  // Moves the circuit and its icons; false when there is nothing to move.
  bool ShiftBy(int dx, int dy);
  void MovePiece(long from, long to);
};

// The system of a piece of `kind` joined after `prev`, as inserting and
// reading choose it: the same as prev's, except that the adaptation chicane
// leads into the other system.
TTrackSystem SystemAfter(const TTrack& prev, TTrackKind kind, int lanePairs);

}  // namespace corvane
