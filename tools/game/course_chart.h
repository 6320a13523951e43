#pragma once
// goopwell course-chart COURSE OUT.png [--runs N] [--stages DIR]
//     measures every shipped stage of the course (course_overview.h), prints the course's table
//     for the stage docs (Markdown) and draws a picture: the par time of each stage as a bar,
//     the slack of its solution at the course's shift as a square (worst room) and a dot (the
//     whole stage), against stage number, with the gate's 90 % marked.
#include <ostream>
#include <string>
#include <vector>

#include "core/category_id.h"
#include "engine/draw_list.h"
#include "tools/game/course_overview.h"

namespace gw {

int RunCourseChart(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The picture as drawing commands, `width` x `height` pixels.
engine::DrawList CourseChart(CategoryId::ID course, const std::vector<StageFacts>& facts, int width, int height);

}  // namespace gw
