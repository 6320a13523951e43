/*
 * Turns .art text files into sprite sheets with one image per frame. A Parser splits the text into
 * lines and Run hands them to Statement; commands followed by picture rows or a draw block read
 * those further lines themselves. Frames gather in cur_ until the next sheet line or the end of
 * the text, when FinishSheet checks them and moves the sheet to sheets_. The first error ends the
 * run, and a file's sheets reach the caller only if the whole file parsed. LoadArtDir does this
 * for a folder tree and rejects a sheet path made twice.
 */
#include "tools/artgen/art.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace artgen {

// Frames fill the grid row by row: with 4 columns, frame 6 lands in column 2 of row 1. columns
// must be above 0 for the division, which FinishSheet ensures for parsed sheets.
Image Sheet::Compose() const {
  Image out(columns * cellW, Rows() * cellH);
  for (int i = 0; i < Count(); ++i) out.Draw(frames[i], (i % columns) * cellW, (i / columns) * cellH);
  return out;
}

// A sheet of three 16 by 24 cells gives the lines "cell 16 24" and "count 3". The column count is
// not written, so a reader has to get it from the picture width.
std::string Sheet::SidecarText() const {
  return "cell " + std::to_string(cellW) + " " + std::to_string(cellH) + "\ncount " +
         std::to_string(Count()) + "\n";
}

namespace {

// Exclusive limit for frame indexes, so the highest is 4095; `count` and `columns` may equal it.
constexpr int kMaxFrames = 4096;
// Largest width or height of a cell or pattern, in pixels.
constexpr int kMaxSide = 1024;

std::vector<std::string> Split(std::string_view s) {
  std::vector<std::string> out;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole string must be a number: "", "12x", "+3" and values too large for an int give nullopt.
// "-3" is accepted, so callers check the sign themselves.
std::optional<int> ToInt(const std::string& s) {
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Accepts relative paths without empty parts. Dots are not allowed, which rules out ".." and file
// extensions, and neither are colons, which Source needs to split SHEET:N.
bool ValidPath(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.back() == '/' || p.find("//") != std::string::npos) return false;
  return std::all_of(p.begin(), p.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '/' || c == '-';
  });
}

// Holds the state of one pass over one text, so an object is used for a single Run. line_ is the
// next line to read, which puts the line being handled at line_ - 1. Inks and patterns last for
// the whole text, while frames belong to the current sheet.
class Parser {
 public:
  Parser(std::string_view text, const std::string& file) : file_(file) {
    std::string cur;
    for (char c : text) {
      if (c == '\n') {
        lines_.push_back(cur);
        cur.clear();
      } else if (c != '\r') {
        // Carriage returns are dropped, so files with either line ending give the same rows.
        cur.push_back(c);
      }
    }
    // Keeps a last line that has no newline; a text ending in a newline gets no extra empty line.
    if (!cur.empty()) lines_.push_back(cur);
    // Built-in inks. An `ink` line can replace them for the rest of the text.
    inks_['.'] = Rgba{};
    inks_['#'] = Rgba{255, 255, 255, 255};
    inks_['+'] = Rgba{192, 192, 192, 255};
    inks_['-'] = Rgba{128, 128, 128, 255};
    inks_[':'] = Rgba{255, 255, 255, 128};
  }

  bool Run(std::vector<Sheet>& out, std::string& error) {
    while (line_ < lines_.size() && error_.empty()) Statement();
    // The last sheet has no `sheet` line after it to close it.
    if (error_.empty()) FinishSheet();
    if (!error_.empty()) {
      error = error_;
      return false;
    }
    // out is appended to, and not touched before this point, so a failed parse adds nothing.
    for (auto& s : sheets_) out.push_back(std::move(s));
    return true;
  }

 private:
  struct Pending {
    Sheet sheet;
    // A map, because frames may be given in any order and with gaps.
    std::map<int, Image> frames;
    std::set<int> accent;
    // -1 means there was no `count` line.
    int count = -1;
    // Counted from 0. FinishSheet reports errors here, since by then line_ is well past the
    // sheet's start.
    int firstLine = 0;
  };

  void Fail(const std::string& msg, size_t lineNo) {
    // The first error is kept, since later ones may just follow from it. lineNo counts from 0 and
    // is printed from 1.
    if (error_.empty()) error_ = file_ + ":" + std::to_string(lineNo + 1) + ": " + msg;
  }
  // line_ has already moved past the line being handled, hence the step back.
  void Fail(const std::string& msg) { Fail(msg, line_ == 0 ? 0 : line_ - 1); }

  static std::string StripComment(const std::string& s) {
    const size_t c = s.find("//");
    return c == std::string::npos ? s : s.substr(0, c);
  }

  bool NeedSheet() {
    if (!cur_) {
      Fail("no `sheet` line before this");
      return false;
    }
    // A width of 0 or less stands for a missing `cell` line; without a size, picture rows cannot
    // be measured.
    if (cur_->sheet.cellW <= 0) {
      Fail("no `cell` line before this");
      return false;
    }
    return true;
  }

  // Reads `h` rows, each `w * n` ink characters, cells separated by one space.
  bool ReadRows(int w, int h, int n, std::vector<Image>& cells) {
    cells.assign(static_cast<size_t>(n), Image(w, h));
    for (int y = 0; y < h; ++y) {
      if (line_ >= lines_.size()) {
        // line_ is past the end here, so the error names the last line.
        Fail("picture ends early: " + std::to_string(h) + " rows needed", lines_.size() - 1);
        return false;
      }
      // Rows are taken raw: a // comment after the picture would count as characters. Trailing
      // blanks are removed before the length check.
      std::string row = lines_[line_++];
      while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.pop_back();
      // Three cells of width 8 need 3 * 8 + 2 = 26 characters.
      const size_t want = static_cast<size_t>(w * n + (n - 1));
      if (row.size() != want) {
        Fail("row has " + std::to_string(row.size()) + " characters, " + std::to_string(want) + " needed");
        return false;
      }
      for (int k = 0; k < n; ++k) {
        // Cell k starts at k * (w + 1), so its separator is one before that: column 8 for the
        // second cell of width 8.
        if (k > 0 && row[static_cast<size_t>(k * (w + 1) - 1)] != ' ') {
          Fail("cells of a strip are separated by one space");
          return false;
        }
        for (int x = 0; x < w; ++x) {
          const char ch = row[static_cast<size_t>(k * (w + 1) + x)];
          auto it = inks_.find(ch);
          if (it == inks_.end()) {
            Fail(std::string("unknown ink '") + ch + "'");
            return false;
          }
          cells[static_cast<size_t>(k)].Set(x, y, it->second);
        }
      }
    }
    return true;
  }

  std::optional<int> FrameIndex(const std::string& s) {
    auto v = ToInt(s);
    if (!v || *v < 0 || *v >= kMaxFrames) {
      Fail("bad frame index '" + s + "'");
      return std::nullopt;
    }
    return v;
  }

  // Finds frames defined earlier in the current sheet, so a frame cannot depend on itself or on a
  // later one. The pointer leads into cur_->frames, and callers copy the image before changing it.
  const Image* Existing(const std::string& s) {
    auto idx = FrameIndex(s);
    if (!idx) return nullptr;
    auto it = cur_->frames.find(*idx);
    if (it == cur_->frames.end()) {
      Fail("frame " + s + " is not defined above");
      return nullptr;
    }
    return &it->second;
  }

  // A frame to start from: N (a frame of this sheet above) or SHEET:N (a frame of a sheet
  // written earlier in the same file).
  const Image* Source(const std::string& s, int offset = 0) {
    const size_t colon = s.rfind(':');
    if (colon == std::string::npos) {
      auto v = FrameIndex(s);
      // The range form passes offset 0, 1, 2 and so on. The sum goes through Existing again, which
      // refuses it if it leaves the index range.
      return v ? Existing(std::to_string(*v + offset)) : nullptr;
    }
    const std::string path = s.substr(0, colon);
    auto idx = ToInt(s.substr(colon + 1));
    // Finished sheets are searched; the one being written is not among them and is reached by a
    // bare N.
    const auto it = std::find_if(sheets_.begin(), sheets_.end(), [&](const Sheet& sh) { return sh.path == path; });
    if (it == sheets_.end()) {
      Fail("sheet " + path + " is not written above in this file");
      return nullptr;
    }
    // Checked against the full sheet, so frames left empty by a larger `count` can be used as
    // sources too.
    if (!idx || *idx + offset < 0 || *idx + offset >= it->Count()) {
      Fail("sheet " + path + " has no frame " + (idx ? std::to_string(*idx + offset) : s.substr(colon + 1)));
      return nullptr;
    }
    return &it->frames[static_cast<size_t>(*idx + offset)];
  }

  bool Store(int index, Image img) {
    // A frame cannot be replaced once stored, so frames already built from it cannot disagree with
    // it.
    if (cur_->frames.count(index)) {
      Fail("frame " + std::to_string(index) + " defined twice");
      return false;
    }
    cur_->frames.emplace(index, std::move(img));
    return true;
  }

  // Applies the operations in words[i..] to img. Returns false on error.
  bool ApplyOps(Image& img, const std::vector<std::string>& words, size_t i) {
    // Operations run from left to right on the result so far, and i skips the arguments each one
    // uses, so their order changes the picture.
    while (i < words.size()) {
      const std::string& op = words[i++];
      if (op == "mirror") img = img.Mirrored();
      else if (op == "flip") img = img.Flipped();
      else if (op == "rot90" || op == "rot180" || op == "rot270") {
        const int turns = op == "rot90" ? 1 : op == "rot180" ? 2 : 3;
        // A quarter turn swaps width and height, while a half turn keeps them and so works on any
        // shape.
        if (turns != 2 && img.Width() != img.Height()) {
          Fail(op + " needs a square picture");
          return false;
        }
        for (int t = 0; t < turns; ++t) img = img.Rotated90();
      } else if (op == "shift") {
        if (i + 2 > words.size()) {
          Fail("shift needs dx dy");
          return false;
        }
        auto dx = ToInt(words[i]), dy = ToInt(words[i + 1]);
        if (!dx || !dy) {
          Fail("shift needs whole numbers");
          return false;
        }
        img = img.Shifted(*dx, *dy);
        i += 2;
      } else if (op == "pad" || op == "grow") {
        auto n = i < words.size() ? ToInt(words[i]) : std::nullopt;
        if (!n || *n < 0 || *n > 64) {
          Fail(op + " needs a number of pixels (0 to 64)");
          return false;
        }
        ++i;
        img = op == "pad" ? img.Padded(*n) : img.Grown(*n);
      } else if (op == "over" || op == "under" || op == "erase") {
        if (i >= words.size()) {
          Fail(op + " needs a frame index");
          return false;
        }
        // Only a plain index of this sheet works here; SHEET:N is refused as a bad frame index.
        const Image* other = Existing(words[i++]);
        if (!other) return false;
        if (op == "over") img.Draw(*other, 0, 0);
        else if (op == "erase") img.Erase(*other);
        else {
          // The other frame becomes the base and the current picture is drawn on it, so the
          // current one ends up in front.
          Image base = *other;
          base.Draw(img, 0, 0);
          img = base;
        }
      } else {
        Fail("unknown operation '" + op + "'");
        return false;
      }
    }
    return true;
  }

  std::optional<Rgba> Ink(const std::string& s) {
    if (s.size() != 1 || !inks_.count(s[0])) {
      Fail("unknown ink '" + s + "'");
      return std::nullopt;
    }
    // The count check above keeps operator[] from adding a new ink.
    return inks_[s[0]];
  }

  // A picture to paste: a pattern name or @N for a frame, then optional operations.
  std::optional<Image> Stamp(const std::vector<std::string>& w, size_t nameAt, size_t opsAt) {
    Image img;
    const std::string& name = w[nameAt];
    if (!name.empty() && name[0] == '@') {
      const Image* f = Existing(name.substr(1));
      if (!f) return std::nullopt;
      // A copy, so the operations below leave the stored frame as it was; the pattern case does
      // the same.
      img = *f;
    } else {
      auto it = patterns_.find(name);
      if (it == patterns_.end()) {
        Fail("unknown pattern '" + name + "'");
        return std::nullopt;
      }
      img = it->second;
    }
    if (!ApplyOps(img, w, opsAt)) return std::nullopt;
    return img;
  }

  // Runs commands up to `end` and leaves line_ just after it. Blank lines and comments are allowed
  // here, unlike in picture rows.
  bool DrawBlock(Image& img) {
    while (true) {
      if (line_ >= lines_.size()) {
        Fail("`draw` block has no `end`", lines_.size() - 1);
        return false;
      }
      auto w = Split(StripComment(lines_[line_++]));
      if (w.empty()) continue;
      if (w[0] == "end") return true;
      std::vector<int> nums;
      // Reads n whole numbers starting at word `from` into nums, and returns false if one is
      // missing or malformed.
      auto ints = [&](size_t from, size_t n) {
        nums.clear();
        if (w.size() < from + n) return false;
        for (size_t k = 0; k < n; ++k) {
          auto v = ToInt(w[from + k]);
          if (!v) return false;
          nums.push_back(*v);
        }
        return true;
      };
      if (w[0] == "fill") {
        if (w.size() != 6 || !ints(1, 4)) {
          Fail("usage: fill X Y W H INK");
          return false;
        }
        auto ink = Ink(w[5]);
        if (!ink) return false;
        // A zero or negative W or H runs no loop, so nothing is drawn and no error is raised.
        for (int y = nums[1]; y < nums[1] + nums[3]; ++y)
          for (int x = nums[0]; x < nums[0] + nums[2]; ++x) img.Set(x, y, *ink);
      } else if (w[0] == "put") {
        if (w.size() < 4 || !ints(2, 2)) {
          Fail("usage: put NAME X Y [operations]");
          return false;
        }
        const int px = nums[0], py = nums[1];
        auto st = Stamp(w, 1, 4);
        if (!st) return false;
        img.Draw(*st, px, py);
      } else if (w[0] == "tile") {
        if (w.size() < 6 || !ints(2, 4)) {
          Fail("usage: tile NAME X Y W H [operations]");
          return false;
        }
        const int x0 = nums[0], y0 = nums[1], tw = nums[2], th = nums[3];
        auto st = Stamp(w, 1, 6);
        if (!st) return false;
        // The modulo below would divide by zero for an empty picture.
        if (st->Width() <= 0 || st->Height() <= 0) {
          Fail("empty pattern");
          return false;
        }
        // The pattern repeats from the corner at X, Y and not from the image's corner: with a
        // pattern 8 wide, x = 9 takes its column 1.
        for (int y = 0; y < th; ++y)
          for (int x = 0; x < tw; ++x) img.Blend(x0 + x, y0 + y, st->At(x % st->Width(), y % st->Height()));
      } else {
        Fail("unknown draw command '" + w[0] + "'");
        return false;
      }
    }
  }

  // "3-5 8" adds 3, 4, 5 and 8. A leading minus leaves the first number empty, so negative values
  // are refused as bad ranges.
  bool ParseRanges(const std::vector<std::string>& w, std::set<int>& into) {
    for (size_t k = 1; k < w.size(); ++k) {
      const size_t dash = w[k].find('-');
      auto a = ToInt(w[k].substr(0, dash));
      auto b = dash == std::string::npos ? a : ToInt(w[k].substr(dash + 1));
      if (!a || !b || *a < 0 || *b < *a || *b >= kMaxFrames) {
        Fail("bad range '" + w[k] + "'");
        return false;
      }
      for (int v = *a; v <= *b; ++v) into.insert(v);
    }
    return true;
  }

  void Statement() {
    // Kept before line_ moves on; it becomes the sheet's firstLine.
    const size_t here = line_;
    const std::string raw = lines_[line_++];
    auto w = Split(StripComment(raw));
    if (w.empty()) return;
    const std::string& cmd = w[0];
    if (cmd == "sheet") {
      // Closes the previous sheet first, which also makes it available to SHEET:N sources in the
      // new one.
      FinishSheet();
      if (w.size() != 2 || !ValidPath(w[1])) {
        Fail("usage: sheet PATH (letters, digits, _ - /)");
        return;
      }
      cur_ = Pending{};
      cur_->sheet.path = w[1];
      cur_->sheet.sourceFile = file_;
      cur_->firstLine = static_cast<int>(here);
    } else if (cmd == "cell") {
      if (!cur_) return Fail("no `sheet` line before this");
      auto cw = w.size() == 3 ? ToInt(w[1]) : std::nullopt, ch = w.size() == 3 ? ToInt(w[2]) : std::nullopt;
      if (!cw || !ch || *cw <= 0 || *ch <= 0 || *cw > kMaxSide || *ch > kMaxSide) return Fail("usage: cell W H");
      // Frames already stored have the old size and would no longer fit.
      if (!cur_->frames.empty()) return Fail("`cell` must come before the frames");
      cur_->sheet.cellW = *cw;
      cur_->sheet.cellH = *ch;
    } else if (cmd == "columns" || cmd == "count") {
      if (!cur_) return Fail("no `sheet` line before this");
      auto v = w.size() == 2 ? ToInt(w[1]) : std::nullopt;
      if (!v || *v <= 0 || *v > kMaxFrames) return Fail("usage: " + cmd + " N");
      if (cmd == "columns") cur_->sheet.columns = *v;
      else cur_->count = *v;
    } else if (cmd == "accent") {
      if (!cur_) return Fail("no `sheet` line before this");
      // A bad range sets error_, which ends the loop in Run. The upper end is not compared with
      // the frame count, which is not known yet.
      ParseRanges(w, cur_->accent);
    } else if (cmd == "preview") {
      if (!cur_) return Fail("no `sheet` line before this");
      for (size_t k = 1; k < w.size(); ++k) {
        const size_t plus = w[k].find('+');
        auto a = plus == std::string::npos ? std::nullopt : ToInt(w[k].substr(0, plus));
        auto b = plus == std::string::npos ? std::nullopt : ToInt(w[k].substr(plus + 1));
        if (!a || !b || *a < 0 || *b < 0) return Fail("usage: preview A+B ...");
        // Stored as given; FinishSheet checks both frames once the count is known.
        cur_->sheet.previews.emplace_back(*a, *b);
      }
    } else if (cmd == "ink") {
      auto g = w.size() == 4 ? ToInt(w[2]) : std::nullopt, a = w.size() == 4 ? ToInt(w[3]) : std::nullopt;
      if (w.size() != 4 || w[1].size() != 1 || !g || !a || *g < 0 || *g > 255 || *a < 0 || *a > 255)
        return Fail("usage: ink CHAR GREY ALPHA");
      const char c = w[1][0];
      // A space separates the cells of a strip and is trimmed from row ends, so as an ink it could
      // not be read back.
      if (c == ' ' || c == '@' || c == '/') return Fail("that character cannot be an ink");
      inks_[c] = Rgba{static_cast<uint8_t>(*g), static_cast<uint8_t>(*g), static_cast<uint8_t>(*g),
                      static_cast<uint8_t>(*a)};
    } else if (cmd == "pattern") {
      auto pw = w.size() == 4 ? ToInt(w[2]) : std::nullopt, ph = w.size() == 4 ? ToInt(w[3]) : std::nullopt;
      if (!pw || !ph || *pw <= 0 || *ph <= 0 || *pw > kMaxSide || *ph > kMaxSide)
        return Fail("usage: pattern NAME W H");
      // Names are shared by all sheets of the text, so a pattern can be defined once and used in
      // later ones.
      if (patterns_.count(w[1])) return Fail("pattern '" + w[1] + "' defined twice");
      std::vector<Image> cells;
      if (!ReadRows(*pw, *ph, 1, cells)) return;
      patterns_[w[1]] = cells[0];
    } else if (cmd == "frame") {
      if (!NeedSheet()) return;
      if (w.size() < 2) return Fail("usage: frame N ...");
      const int cw = cur_->sheet.cellW, ch = cur_->sheet.cellH;
      const size_t dash = w[1].find('-');
      if (dash != std::string::npos) {
        // frame A-B = SOURCE [operations]: frames A..B made from SOURCE, SOURCE + 1, ...
        auto a = FrameIndex(w[1].substr(0, dash));
        auto b = a ? FrameIndex(w[1].substr(dash + 1)) : std::nullopt;
        if (!a || !b) return;
        // `blank` is refused because a range needs a source index to count up from.
        if (*b < *a || w.size() < 4 || w[2] != "=" || w[3] == "blank")
          return Fail("usage: frame A-B = SOURCE [operations]");
        // With "4-6 = 0 mirror", frame 4 comes from 0, 5 from 1 and 6 from 2. Frames are stored as
        // the loop goes, so "2-4 = 1" finds frame 2 when it makes frame 3.
        for (int k = 0; k <= *b - *a; ++k) {
          const Image* src = Source(w[3], k);
          if (!src) return;
          Image img = *src;
          if (!ApplyOps(img, w, 4)) return;
          // Checked after the last operation, so a picture may have another size in between, or
          // come from a sheet with other cells, if the result fits.
          if (img.Width() != cw || img.Height() != ch) return Fail("result is not the cell size");
          if (!Store(*a + k, std::move(img))) return;
        }
        return;
      }
      auto idx = FrameIndex(w[1]);
      if (!idx) return;
      if (w.size() >= 3 && w[2] == "=") {
        if (w.size() < 4) return Fail("usage: frame N = SOURCE [operations]");
        Image img(cw, ch);
        if (w[3] != "blank") {
          const Image* src = Source(w[3]);
          if (!src) return;
          img = *src;
        }
        if (!ApplyOps(img, w, 4)) return;
        if (img.Width() != cw || img.Height() != ch) return Fail("result is not the cell size");
        Store(*idx, std::move(img));
      } else if (w.size() >= 3 && w[2] == "draw") {
        Image img(cw, ch);
        if (w.size() >= 5 && w[3] == "from") {
          // Frames of this sheet already have the cell size, so the copy needs no size check.
          const Image* src = Existing(w[4]);
          if (!src) return;
          img = *src;
        }
        if (!DrawBlock(img)) return;
        Store(*idx, std::move(img));
      } else {
        // With neither `=` nor `draw`, the picture rows follow on the next lines.
        std::vector<Image> cells;
        if (!ReadRows(cw, ch, 1, cells)) return;
        Store(*idx, std::move(cells[0]));
      }
    } else if (cmd == "strip") {
      if (!NeedSheet()) return;
      auto first = w.size() >= 3 ? FrameIndex(w[1]) : std::nullopt;
      auto n = w.size() >= 3 ? ToInt(w[2]) : std::nullopt;
      // The sum may equal kMaxFrames, since the last index is one less.
      if (!first || !n || *n <= 0 || *first + *n > kMaxFrames) return Fail("usage: strip FIRST N");
      std::vector<Image> cells;
      if (!ReadRows(cur_->sheet.cellW, cur_->sheet.cellH, *n, cells)) return;
      for (int k = 0; k < *n; ++k)
        if (!Store(*first + k, std::move(cells[static_cast<size_t>(k)]))) return;
    } else {
      Fail("unknown line '" + cmd + "'");
    }
  }

  void FinishSheet() {
    // Does nothing without an open sheet, as at the first `sheet` line, or after an error.
    if (!cur_ || !error_.empty()) return;
    Pending& p = *cur_;
    const size_t at = static_cast<size_t>(p.firstLine);
    if (p.sheet.cellW <= 0) return Fail("sheet " + p.sheet.path + " has no `cell` line", at);
    // The map is sorted by index, so its last entry is the highest.
    const int maxIndex = p.frames.empty() ? -1 : p.frames.rbegin()->first;
    // A `count` line can make the sheet longer than its frames; without one it ends at the highest
    // index.
    int count = p.count > 0 ? p.count : maxIndex + 1;
    if (count <= 0) return Fail("sheet " + p.sheet.path + " has no frames", at);
    if (maxIndex >= count) return Fail("sheet " + p.sheet.path + ": frame beyond `count`", at);
    // Begins with empty pictures, so gaps stay empty: frames 0 and 3 alone give a sheet of 4 with
    // 1 and 2 blank.
    p.sheet.frames.assign(static_cast<size_t>(count), Image(p.sheet.cellW, p.sheet.cellH));
    p.sheet.accent.assign(static_cast<size_t>(count), false);
    for (auto& [i, img] : p.frames) p.sheet.frames[static_cast<size_t>(i)] = std::move(img);
    // Accent indexes past the end are ignored, while a preview past it is an error.
    for (int i : p.accent)
      if (i < count) p.sheet.accent[static_cast<size_t>(i)] = true;
    for (auto [a, b] : p.sheet.previews)
      if (a >= count || b >= count) return Fail("sheet " + p.sheet.path + ": preview frame beyond the sheet", at);
    // Without a `columns` line, as many cells as fit in 256 pixels: 5 for a width of 48, and 1 for
    // a width of 300, where the division gives 0.
    if (p.sheet.columns <= 0) p.sheet.columns = std::min(count, std::max(1, 256 / p.sheet.cellW));
    // A short sheet gets no empty columns.
    p.sheet.columns = std::min(p.sheet.columns, count);
    sheets_.push_back(std::move(p.sheet));
    // The sheet has been moved out, so clearing cur_ keeps a later call from adding it again.
    cur_.reset();
  }

  std::string file_;
  std::vector<std::string> lines_;
  size_t line_ = 0;
  std::string error_;
  std::map<char, Rgba> inks_;
  std::map<std::string, Image> patterns_;
  std::optional<Pending> cur_;
  std::vector<Sheet> sheets_;
};

}  // namespace

// fileName is not opened; it appears in error messages and as the sheets' sourceFile.
bool ParseArt(std::string_view text, const std::string& fileName, std::vector<Sheet>& out, std::string& error) {
  Parser p(text, fileName);
  return p.Run(out, error);
}

// On failure out may still hold the sheets of files read before the bad one, so the caller should
// not use it then.
bool LoadArtDir(const std::string& dir, std::vector<Sheet>& out, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    error = dir + ": not a folder";
    return false;
  }
  std::vector<fs::path> files;
  // The error_code form does not throw on a folder that cannot be read; the loop stops and the
  // error is reported below.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".art") files.push_back(it->path());
  if (ec) {
    error = dir + ": " + ec.message();
    return false;
  }
  // Directory order is unspecified. Sorting gives the same sheet order on each run, and the same
  // file named in a duplicate error.
  std::sort(files.begin(), files.end());
  std::map<std::string, std::string> seen;
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // Relative with forward slashes, so messages do not depend on where the folder is or on the
    // platform.
    const std::string rel = fs::relative(f, dir).generic_string();
    const size_t before = out.size();
    if (!ParseArt(ss.str(), rel, out, error)) return false;
    // Starts at the old size, so just the sheets this file added are checked.
    for (size_t i = before; i < out.size(); ++i) {
      // emplace leaves an existing entry alone, so it->second still names the file that made the
      // path first. Two sheets of one file are caught too.
      auto [it, fresh] = seen.emplace(out[i].path, rel);
      if (!fresh) {
        error = rel + ": sheet " + out[i].path + " is also made by " + it->second;
        return false;
      }
    }
  }
  return true;
}

}  // namespace artgen
