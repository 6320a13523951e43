/*
 * Compiles a folder of stage sources in memory and then writes, compares or lints the results, or
 * prints one source's rooms record by record. RunStageTool picks the command; compile and check
 * share CompileAll, whose Compiled list feeds the asset comparison, the Orphans search and
 * PrintLint. Faults go to the error stream while a by-reference flag or a count remembers them, so
 * one run can report many before it returns 1. Writing starts only after the whole source folder
 * has compiled cleanly. The show command takes its own path, through ShowSource and a
 * RecordPrinter.
 */
#include "tools/game/stage_tool.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "tools/game/stage_lint.h"
#include "stage/room_code.h"
#include "stage/record_fields.h"
#include "tools/game/stage_compiler/legend.h"
#include "tools/game/stage_source.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

constexpr const char* USAGE =
    "usage: goopwell stages compile [SRC_DIR] [ASSET_DIR]\n"
    "       goopwell stages check [SRC_DIR] [ASSET_DIR]\n"
    "       goopwell stages show FILE\n"
    "SRC_DIR defaults to stages, ASSET_DIR to assets/StageDatas\n";

// Reads a whole file of at most `limit` bytes.
std::optional<std::string> ReadFile(const fs::path& path, std::size_t limit, std::string& why) {
  // Passing an error code selects the filesystem overloads that report through it instead of
  // throwing; each failure here becomes a text in `why` and an empty result.
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    why = "not a readable file";
    return std::nullopt;
  }
  auto size = fs::file_size(path, ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  // The size is tested before anything is read, so an oversized file is never loaded. A file of
  // exactly `limit` bytes still passes; for a source that is 1 << 20 = 1048576 bytes.
  if (size > limit) {
    why = "larger than " + std::to_string(limit) + " bytes";
    return std::nullopt;
  }
  // Binary mode keeps line endings as stored. Compile and Check compare these bytes with the
  // compiled text, so a newline translation would hide or invent differences.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot be opened";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The test is on `in`, not on `text`: inserting from an empty file sets the fail bit of `text`,
  // yet an empty file is a valid read and gives an empty string.
  if (in.bad()) {
    why = "cannot be read";
    return std::nullopt;
  }
  return text.str();
}

// The generic form uses forward slashes on every platform, so messages look the same everywhere.
std::string Show(const fs::path& p) { return p.generic_string(); }

// One source and what it compiles to.
struct Compiled {
  // Gives the asset path through StageAssetRelPath, which both the write target and the orphan
  // search use.
  StageName name;
  fs::path sourcePath;
  // The exact bytes the asset file must hold; a difference of one byte makes it stale.
  std::string assetText;
  // Kept beside the text for PrintLint, which points at this object instead of parsing assetText
  // again.
  StageData stage;
  std::vector<StageSourceAllow> allows;
};

// Lists the files below `dir` whose names end in `ending`, as paths relative to `dir`, sorted.
std::vector<std::string> ListFiles(const fs::path& dir, std::string_view ending, std::ostream& err, bool& ok) {
  std::vector<std::string> files;
  std::error_code ec;
  // Folders without read permission are skipped silently; another failure to open `dir` is
  // reported and clears `ok`. `ok` is never set to true here, so an earlier failure survives the
  // call.
  fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
  if (ec) {
    err << Show(dir) << ": cannot be listed: " << ec.message() << "\n";
    ok = false;
    return files;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) {
      err << Show(dir) << ": cannot be listed: " << ec.message() << "\n";
      ok = false;
      break;
    }
    std::error_code fec;
    if (!it->is_regular_file(fec)) continue;
    // Relative paths with forward slashes are the form that the name parsers take and that
    // StageAssetRelPath returns, so Orphans can compare them as plain strings.
    std::string rel = it->path().lexically_relative(dir).generic_string();
    if (rel.ends_with(ending)) files.push_back(rel);
  }
  // Directory iteration has no defined order; sorting keeps messages and the compile order the
  // same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// Compiles every source below srcDir; reports every fault on err. `ok` turns false on any.
std::vector<Compiled> CompileAll(const fs::path& srcDir, std::ostream& err, bool& ok) {
  std::vector<Compiled> all;
  std::error_code ec;
  // A missing source folder is a failure, not an empty set of stages; otherwise a mistyped path
  // would compile nothing and report success.
  if (!fs::is_directory(srcDir, ec)) {
    err << Show(srcDir) << ": no such folder of stage sources\n";
    ok = false;
    return all;
  }
  for (const std::string& rel : ListFiles(srcDir, ".txt", err, ok)) {
    const fs::path path = srcDir / rel;
    auto name = ParseStageSourceName(rel);
    if (!name) {
      err << Show(path)
          << ":1: not a stage source name; sources are <Course>/<Course>_NNN.txt (Course Zero, Short, Middle, "
             "Long or Hard, NNN from 001 to the course's stage count)\n";
      // Each fault clears `ok` and moves on to the next file, so one run reports the faults of all
      // the listed sources. The returned list then holds just those that compiled, and callers
      // must look at `ok` before taking it as complete.
      ok = false;
      continue;
    }
    std::string why;
    auto text = ReadFile(path, MAX_STAGE_SOURCE_BYTES, why);
    if (!text) {
      err << Show(path) << ":1: " << why << "\n";
      ok = false;
      continue;
    }
    // The course comes from the file's path, not its text, and switches on that course's extra
    // rules. The same text can therefore pass in one folder and fail in another.
    StageSourceResult result = CompileStageSource(*text, StageSourceOptions{name->course});
    for (const StageSourceError& e : result.errors) err << Show(path) << ":" << e.line << ": " << e.message << "\n";
    if (!result.source) {
      ok = false;
      continue;
    }
    auto asset = StageAssetText(result.source->stage, *name);
    if (!asset) {
      err << Show(path) << ":1: the stage cannot be stored in a stage file\n";
      ok = false;
      continue;
    }
    all.push_back({*name, path, std::move(*asset), result.source->stage, result.source->allows});
  }
  return all;
}

// Says how an asset differs from what its source compiles to.
std::string Difference(const std::string& assetText, const std::string& wanted) {
  // Called when the bytes already differ, to find the first difference worth naming. The checks
  // run from coarse to fine: start area, number of rows, rooms per row, then room codes. The size
  // checks must come first, because the loops index both lists with the bounds of `want`.
  std::string error;
  auto have = ReadStageText(assetText, &error);
  auto want = ReadStageText(wanted);
  if (!have) return "it is not a readable stage file (" + error + ")";
  if (!want) return "it differs";
  if (have->START_AREA_X != want->START_AREA_X || have->START_AREA_Y != want->START_AREA_Y)
    return "its start area differs";
  if (have->FLOOR_LIST.size() != want->FLOOR_LIST.size()) return "its number of rows of rooms differs";
  for (std::size_t y = 0; y < want->FLOOR_LIST.size(); ++y) {
    const auto& a = have->FLOOR_LIST[y].ROOM_CODE_LIST;
    const auto& b = want->FLOOR_LIST[y].ROOM_CODE_LIST;
    if (a.size() != b.size()) return "row " + std::to_string(y) + " has a different number of rooms";
    for (std::size_t x = 0; x < b.size(); ++x)
      if (a[x] != b[x]) return "room " + std::to_string(x) + " " + std::to_string(y) + " differs";
  }
  // Both texts parse to equal start areas and rooms, so the difference lies in something these
  // checks don't compare, such as a comment line.
  return "the same stage, but not the text the compiler writes (edited by hand?)";
}

// Writes to a neighbouring temporary file and renames it over the target, so a failed write leaves
// the old asset as it was. Missing parent folders are created first. On failure `why` is set and
// the temporary file is removed.
bool WriteFileAtomically(const fs::path& path, const std::string& text, std::string& why) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  // The suffix is appended, giving for example StageShort_007.stage.tmp. That name does not end in
  // .stage, so a leftover is not listed as an asset, and it sits in the target's folder, so the
  // rename stays within one file system.
  fs::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a full disk may show only now; the stream has to be tested
    // after this call. It also releases the file before the rename.
    out.close();
    if (!out) {
      why = "cannot be written";
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    why = ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

// Asset files below assetDir that no compiled source makes.
std::vector<std::string> Orphans(const fs::path& assetDir, const std::vector<Compiled>& sources, std::ostream& err,
                                 bool& ok) {
  std::vector<std::string> orphans;
  std::error_code ec;
  // With no asset folder there is nothing to orphan, and `ok` stays as it is. Check has by then
  // reported each expected asset as missing.
  if (!fs::is_directory(assetDir, ec)) return orphans;
  std::set<std::string> made;
  for (const Compiled& c : sources) made.insert(StageAssetRelPath(c.name));
  for (const std::string& rel : ListFiles(assetDir, ".stage", err, ok))
    if (!made.count(rel)) orphans.push_back(rel);
  return orphans;
}

// The warnings of the static checks (tools/game/stage_lint.h); they fail neither compile nor check.
void PrintLint(const std::vector<Compiled>& sources, std::ostream& out) {
  // The list is completed before the first LintStage call, because each stage is checked with the
  // whole list at hand. Its entries point into `sources`, which must stay alive and unchanged
  // until the loop ends.
  std::vector<StageLintInput> game;
  for (const Compiled& c : sources)
    game.push_back({CategoryId::GetFileName(c.name.course) + " " + std::to_string(c.name.stageNo), &c.stage, c.allows});
  int open = 0, allowed = 0;
  for (const StageLintInput& s : game)
    for (const LintWarning& w : LintStage(s, game)) {
      // Acknowledged warnings are printed too; they differ only in which total they count towards.
      out << "warning: " << FormatWarning(s.label, w) << "\n";
      (w.Acknowledged() ? allowed : open) += 1;
    }
  if (open + allowed > 0) out << "stages: " << open << " warnings, " << allowed << " allowed\n";
}

int Compile(const fs::path& srcDir, const fs::path& assetDir, std::ostream& out, std::ostream& err) {
  bool ok = true;
  std::vector<Compiled> sources = CompileAll(srcDir, err, ok);
  // This test must stay ahead of the first write: one faulty source leaves the whole asset folder
  // untouched.
  if (!ok) {
    err << "stages: nothing written\n";
    return 1;
  }
  int written = 0, unchanged = 0;
  for (const Compiled& c : sources) {
    const fs::path target = assetDir / StageAssetRelPath(c.name);
    std::string why;
    // A missing or unreadable old asset gives no text and is simply written anew. Equal bytes skip
    // the write, which keeps the file's modification time.
    auto old = ReadFile(target, 2 * StageFile::MAX_FILE_BYTES, why);
    if (old && *old == c.assetText) {
      ++unchanged;
      continue;
    }
    // The first failed write ends the run; assets replaced before it stay replaced, and the next
    // compile counts them as unchanged.
    if (!WriteFileAtomically(target, c.assetText, why)) {
      err << Show(target) << ": " << why << "\n";
      return 1;
    }
    out << "wrote " << Show(target) << "\n";
    ++written;
  }
  // An orphan is only a notice here and does not change the exit status, whereas Check counts each
  // one as a problem.
  bool listed = true;
  for (const std::string& rel : Orphans(assetDir, sources, err, listed))
    err << Show(assetDir / rel) << ": has no source (stages check fails until it is removed or given one)\n";
  PrintLint(sources, out);
  out << "stages: " << sources.size() << " compiled, " << written << " written, " << unchanged << " unchanged\n";
  return 0;
}

int Check(const fs::path& srcDir, const fs::path& assetDir, std::ostream& out, std::ostream& err) {
  bool ok = true;
  std::vector<Compiled> sources = CompileAll(srcDir, err, ok);
  // All source faults together count as one problem. Check still goes on to compare the sources
  // that did compile.
  int problems = ok ? 0 : 1;
  for (const Compiled& c : sources) {
    const fs::path target = assetDir / StageAssetRelPath(c.name);
    std::string why;
    std::error_code ec;
    if (!fs::exists(target, ec)) {
      err << Show(target) << ": missing; " << Show(c.sourcePath) << " compiles to it (run goopwell stages compile)\n";
      ++problems;
      continue;
    }
    // Here an unreadable asset is a problem of its own, unlike in Compile, which would overwrite
    // it.
    auto have = ReadFile(target, 2 * StageFile::MAX_FILE_BYTES, why);
    if (!have) {
      err << Show(target) << ": " << why << "\n";
      ++problems;
      continue;
    }
    if (*have != c.assetText) {
      err << Show(target) << ": stale against " << Show(c.sourcePath) << ": " << Difference(*have, c.assetText)
          << "; run goopwell stages compile\n";
      ++problems;
    }
  }
  for (const std::string& rel : Orphans(assetDir, sources, err, ok)) {
    err << Show(assetDir / rel) << ": has no source (expected ";
    // If the asset's name parses, the message gives the source path that would account for it;
    // otherwise the name itself is wrong and the expected form is shown.
    if (auto name = ParseStageAssetName(rel))
      err << Show(srcDir / StageSourceRelPath(*name));
    else
      err << "an asset name of the form <Course>/Stage<Course>_NNN.stage";
    err << ")\n";
    ++problems;
  }
  // Orphans may have cleared `ok` without returning any file. This turns such a listing failure
  // into a failed check even when nothing else was counted.
  if (!ok && problems == 0) problems = 1;
  PrintLint(sources, out);
  if (problems) {
    err << "stages: check failed\n";
    return 1;
  }
  out << "stages: " << sources.size() << (sources.size() == 1 ? " asset matches its source\n" : " assets match their sources\n");
  return 0;
}

// --- show ---

std::string Pos(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The flags a record's line does not name otherwise, by their source word where they have one.
template <class R>
std::string Flags(const R& r, std::string_view shownElsewhere = {}) {
  // Takes the fields from the record's table, so a flag added there shows up without a change
  // here. Only flags that are set and come from the legend are listed; `shownElsewhere` leaves out
  // one that the caller already words itself, such as the facing direction.
  std::string s;
  for (const RecordField<R>& f : RecordTable<R>::FIELDS)
    if (f.coding == FieldCoding::FLAG && f.source == FieldSource::LEGEND && f.name != shownElsewhere && f.Get(r))
      s += " " + std::string(f.word.empty() ? f.name : f.word);
  return s;
}

// The stage source word of a block kind, monster kind or star trap id; empty for none.
std::string KindWord(stage_compiler::Kind kind, int id) {
  // An id of 0 or less never matches, so callers get an empty word and choose their own fallback.
  for (const stage_compiler::KindSpec& k : stage_compiler::KindSpecs())
    if (k.kind == kind && k.id == id && id > 0) return std::string(k.word);
  return {};
}

std::string OrNumber(std::string word, const std::string& prefix, int id) {
  // A kind without a source word still stays identifiable: an empty word with prefix "type " and
  // id 12 gives "type 12".
  return word.empty() ? prefix + std::to_string(id) : word;
}

// ForEachRoomRecord calls one handler per record; each builds a description and hands it to Line,
// which prints the record's own text in front. The stream is held by reference and must outlive
// the printer.
class RecordPrinter : public RoomRecordVisitor {
 public:
  explicit RecordPrinter(std::ostream& out) : mOut(out) {}

  void OnSlimeStart(const SlimeStartRecord& r, const RoomRecordPlace& p) override {
    Line(p, "slime start at " + Pos(r.RESPAWN_POS_X, r.RESPAWN_POS_Y));
  }
  void OnBlock(const BlockRecord& r, const RoomRecordPlace& p) override {
    // Type 0 is named here because KindWord rejects ids that are not positive; without this case
    // it would print as "type 0".
    std::string kind = r.BLOCK_TYPE == 0 ? "zero" : OrNumber(KindWord(stage_compiler::Kind::BLOCK, r.BLOCK_TYPE), "type ", r.BLOCK_TYPE);
    Line(p, kind + " sprite " + std::to_string(r.SPRITE_INDEX) + " at " + Pos(r.BASE_POS_X, r.BASE_POS_Y) + " " +
                std::to_string(r.WIDTH) + "x" + std::to_string(r.HEIGHT) +
                Flags(r) +
                " ROOP_TIME " + std::to_string(r.ROOP_TIME) + " START_RATIO " + std::to_string(r.START_RATIO) +
                " OPTION " + std::to_string(r.OPTION_1) + " " + std::to_string(r.OPTION_2) + " " +
                std::to_string(r.OPTION_3));
  }
  void OnTrapFlag(const TrapFlagRecord& r, const RoomRecordPlace& p) override {
    Line(p, std::string(r.FLG1_GOAL ? "goal" : "checkpoint") + " at " + Pos(r.POS_X, r.POS_Y) +
                Flags(r));
  }
  void OnNeedle(const NeedleRecord& r, const RoomRecordPlace& p) override {
    Line(p, "needle sprite " + std::to_string(r.SPRITE_INDEX) + " at " + Pos(r.POS_X, r.POS_Y) +
                (p.role == RecordRole::ATTACHED ? " on its block " : " ") + std::to_string(r.WIDTH) + "x" +
                std::to_string(r.HEIGHT));
  }
  void OnMonster(const MonsterRecord& r, const RoomRecordPlace& p) override {
    std::string kind = OrNumber(KindWord(stage_compiler::Kind::MONSTER, r.MONSTER_ID), "monster ", r.MONSTER_ID);
    Line(p, kind + " at " + Pos(r.BASE_POS_X, r.BASE_POS_Y) + " left " + std::to_string(r.MOVE_RANGE_LEFT) + " right " +
                std::to_string(r.MOVE_RANGE_RIGHT) + " top " + std::to_string(r.MOVE_RANGE_TOP) + " bottom " +
                std::to_string(r.MOVE_RANGE_BOTTOM) + " facing " + (r.FLG1_LEFT_START ? "left" : "right") +
                Flags(r, "FLG1_LEFT_START") +
                " OPTION " + std::to_string(r.OPTION_1) + " " + std::to_string(r.OPTION_2) + " " +
                std::to_string(r.OPTION_3));
  }
  void OnTrap(const TrapRecord& r, const RoomRecordPlace& p) override {
    std::string kind = OrNumber(KindWord(stage_compiler::Kind::TRAP, r.TRAP_ID), "trap ", r.TRAP_ID);
    Line(p, kind + " at " + Pos(r.POS_X, r.POS_Y) + " facing " + (r.FLG1_LEFT_START ? "left" : "right") +
                Flags(r, "FLG1_LEFT_START") +
                " OPTION " + std::to_string(r.OPTION_1) + " " + std::to_string(r.OPTION_2) + " " +
                std::to_string(r.OPTION_3));
  }
  // Unreadable records are still printed with their text, so the listing has no silent gaps.
  void OnSkipped(RecordFault, const RoomRecordPlace& p) override { Line(p, "(not readable, skipped)"); }

 private:
  void Line(const RoomRecordPlace& p, const std::string& what) {
    std::string record(p.text);
    mOut << (p.role == RecordRole::ATTACHED ? "    + " : "    ") << record;
    // Pad by characters, not bytes: records may hold three-byte katakana.
    std::size_t chars = 0;
    // Counts the bytes that do not continue a UTF-8 character, which have the form 10xxxxxx. For
    // E3 82 A2 only E3 is counted, so three bytes make one character.
    for (unsigned char c : record) chars += (c & 0xC0) != 0x80;
    // The two widths make up for the different indents: 4 + 15 and 6 + 13 both put the description
    // at column 19. A longer record gets a single space instead.
    std::size_t width = p.role == RecordRole::ATTACHED ? 13 : 15;
    mOut << std::string(chars < width ? width - chars : 1, ' ') << what << "\n";
  }
  std::ostream& mOut;
};

int ShowSource(const fs::path& path, std::ostream& out, std::ostream& err) {
  std::string why;
  auto text = ReadFile(path, MAX_STAGE_SOURCE_BYTES, why);
  if (!text) {
    err << Show(path) << ":1: " << why << "\n";
    return 1;
  }
  // A file named like a stage source is held to its course's rules.
  StageSourceOptions options;
  // Only the last folder and the file name are used, so stages/Short/Short_007.txt is tried as
  // Short/Short_007.txt wherever it lies. A file with another name compiles without course rules,
  // which allows drafts to be shown.
  auto name = ParseStageSourceName((path.parent_path().filename() / path.filename()).generic_string());
  if (name) options.course = name->course;
  StageSourceResult result = CompileStageSource(*text, options);
  for (const StageSourceError& e : result.errors) err << Show(path) << ":" << e.line << ": " << e.message << "\n";
  if (!result.source) return 1;
  const StageSource& s = *result.source;
  out << "title " << s.title << "\n";
  for (const std::string& n : s.notes) out << "note " << n << "\n";
  out << "start " << s.stage.START_AREA_X << " " << s.stage.START_AREA_Y << "\n";
  // Goes from the highest row to row 0. The index is unsigned, so it is tested before it is
  // decremented: two rows give y = 1, then 0, and an empty list gives no pass.
  for (std::size_t y = s.stage.FLOOR_LIST.size(); y-- > 0;) {
    const auto& row = s.stage.FLOOR_LIST[y].ROOM_CODE_LIST;
    for (std::size_t x = 0; x < row.size(); ++x) {
      out << "room " << x << " " << y << " " << (row[x].empty() ? "(no room)" : row[x]) << "\n";
      if (row[x].empty()) continue;
      RecordPrinter printer(out);
      ForEachRoomRecord(row[x], printer);
    }
  }
  return 0;
}

}  // namespace

int RunStageTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << USAGE;
    return 2;
  }
  const std::string& command = args[0];
  if (command == "compile" || command == "check") {
    // The command word counts too, so three arguments are the command and both folders. Omitted
    // folders fall back to defaults relative to the working directory.
    if (args.size() > 3) {
      err << USAGE;
      return 2;
    }
    fs::path src = args.size() > 1 ? fs::path(args[1]) : fs::path("stages");
    fs::path assets = args.size() > 2 ? fs::path(args[2]) : fs::path("assets/StageDatas");
    return command == "compile" ? Compile(src, assets, out, err) : Check(src, assets, out, err);
  }
  if (command == "show" && args.size() == 2) return ShowSource(args[1], out, err);
  err << USAGE;
  return 2;
}

}  // namespace gw
