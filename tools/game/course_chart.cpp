/*
 * Measures a course's stages, prints their facts as a table and draws the same facts as a chart.
 * RunCourseChart checks the command words, gathers the facts by playing the stages, and hands them
 * first to the table and then to CourseChart. CourseChart only fills a DrawList; pixels appear
 * when the headless platform writes the screenshot. Commands are appended in painting order, so
 * the background must come first and the captions last.
 */
#include "tools/game/course_chart.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/headless_platform.h"
#include "tools/game/slack_gates.h"
#include "tools/game/stage_inputs.h"

namespace gw {
namespace {

constexpr engine::Color kBack{0.09f, 0.09f, 0.11f, 1}, kInk{0.85f, 0.85f, 0.85f, 1}, kGrid{0.25f, 0.25f, 0.28f, 1};
constexpr engine::Color kBar{0.30f, 0.55f, 0.80f, 1}, kRoom{0.95f, 0.55f, 0.20f, 1}, kStage{0.45f, 0.85f, 0.45f, 1};

struct Plot {
  engine::DrawList& list;
  float x0, y0, x1, y1;  // the plot area, pixels (y down)
  void Fill(float x, float y, float w, float h, engine::Color c) {
    engine::DrawCmd d;
    d.kind = engine::DrawCmd::Kind::Fill;
    d.color = c;
    d.x = x, d.y = y, d.w = w, d.h = h;
    list.cmds.push_back(d);
  }
  void Text(const std::string& s, float x, float y, float w, int align, engine::Color c = kInk) {
    engine::DrawCmd d;
    d.kind = engine::DrawCmd::Kind::Text;
    d.color = c;
    list.SetText(d, s);
    d.x = x, d.y = y, d.w = w, d.h = 16;
    d.linePx = 12;
    d.align = align;
    list.cmds.push_back(d);
  }
  // Share 0 lies on the bottom edge and 1 on the top one. With y0 = 50 and y1 = 310, a share of
  // 0.9 gives 310 - 0.9 * 260 = 76. Nothing is clamped, so a share above 1 would land above the
  // plot.
  float Y(double share) const { return y1 - static_cast<float>(share) * (y1 - y0); }
};

// Five grid lines serve two scales: seconds on the left in the bar colour, percent on the right in
// the square's colour. maxTime must be a multiple of 20 for the quarter labels to be whole
// seconds, as 60 gives 0, 15, 30, 45, 60.
void Axes(Plot& p, float maxTime, double gate) {
  for (int i = 0; i <= 4; ++i) {
    const float y = p.Y(i / 4.0);
    p.Fill(p.x0, y, p.x1 - p.x0, 1, kGrid);
    p.Text(std::to_string(static_cast<int>(std::lround(maxTime * i / 4.0f))) + " s", 0, y - 8, p.x0 - 6, 2, kBar);
    p.Text(std::to_string(25 * i) + " %", p.x1 + 6, y - 8, 50, 0, kRoom);
  }
  // The gate: every room at least this share.
  for (float x = p.x0; x < p.x1; x += 12) p.Fill(x, p.Y(gate) - 1, 6, 2, kRoom);
}

void Stages(Plot& p, const std::vector<StageFacts>& facts, float maxTime) {
  // The max keeps an empty course from dividing by zero.
  const float step = (p.x1 - p.x0) / static_cast<float>(std::max<size_t>(1, facts.size()));
  for (size_t i = 0; i < facts.size(); ++i) {
    const StageFacts& f = facts[i];
    // Placed by position in the list, not by stage number, so skipped stages leave no gap; the
    // label below shows the real number.
    const float cx = p.x0 + step * (static_cast<float>(i) + 0.5f);
    const float bw = std::max(4.0f, step * 0.5f);
    // The slack may be read only for a proved stage; an unproved one gets just its number.
    if (f.proved) {
      const float top = p.Y(f.par / maxTime);
      p.Fill(cx - bw / 2, top, bw, p.y1 - top, kBar);
      const float room = p.Y(f.slack->WorstRoomShare()), stage = p.Y(f.slack->stage.Share());
      p.Fill(cx - 5, room - 5, 10, 10, kRoom);
      // The dot is smaller and drawn after the square, so both stay visible when the two shares
      // are equal.
      p.Fill(cx - 3, stage - 3, 6, 6, kStage);
    }
    p.Text(std::to_string(f.stageNo), cx - 20, p.y1 + 6, 40, 1);
  }
}

}  // namespace

engine::DrawList CourseChart(CategoryId::ID course, const std::vector<StageFacts>& facts, int width, int height) {
  engine::DrawList list;
  list.width = static_cast<float>(width);
  list.height = static_cast<float>(height);
  Plot p{list, 70, 50, static_cast<float>(width) - 70, static_cast<float>(height) - 50};
  p.Fill(0, 0, list.width, list.height, kBack);
  float longest = 10;
  for (const StageFacts& f : facts) longest = std::max(longest, f.par);
  // Rounded up to the next 20 seconds: a longest par of 47 gives 60. The starting value of 10
  // keeps this at 20 or more, so dividing by it is sound.
  const float maxTime = std::ceil(longest / 20.0f) * 20.0f;
  const SlackGates gates = GatesOf(course);
  Axes(p, maxTime, gates.roomShare);
  Stages(p, facts, maxTime);
  const std::string k = std::to_string(gates.shift);
  p.Text(CategoryId::GetFileName(course) + ": par time of each stage (bars) and the slack of its solution at ±" + k +
             " frames", 0, 8, list.width, 1);
  p.Text("square: worst room   dot: whole stage   dashes: the gate, every room " + Percent(gates.roomShare), 0, 26,
         list.width, 1, kRoom);
  p.Text("stage", 0, list.height - 22, list.width, 1);
  return list;
}

int RunCourseChart(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Words w;
  CategoryId::ID course{};
  double runs = SlackOptions{}.runs;
  // The count of positional words is tested before any is read, so the order of these conditions
  // matters.
  if (!SplitWords(args, {"--runs", "--stages"}, {}, w, err) || w.positional.size() != 2 ||
      !CourseFromWord(w.positional[0], course) || course == CategoryId::ZERO ||
      !OptionNumber(w, "--runs", 1, 100000, runs, err)) {
    err << "usage: goopwell course-chart COURSE OUT.png [--runs N] [--stages DIR]   (COURSE: Short, Middle, Long, Hard)\n";
    return 2;
  }
  const std::filesystem::path stagesDir = w.Has("--stages") ? std::filesystem::path(w.options["--stages"]) : DefaultStagesDir();
  const std::vector<StageFacts> facts = GatherCourse(course, stagesDir, static_cast<int>(runs));
  // The table goes out before the picture is tried, so it is still printed when the write fails
  // and 1 is returned.
  out << FactsTable(course, facts);
  engine::sdl::HeadlessPlatform platform(720, 360);
  if (!platform.WriteScreenshot(CourseChart(course, facts, 720, 360), w.positional[1])) {
    err << w.positional[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}

}  // namespace gw
