/*
 * Sends each line to the sink if one is set, otherwise to stderr unless quiet; quiet never mutes a
 * sink.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {
namespace {
std::function<void(std::string_view)>& Sink() {
  static std::function<void(std::string_view)> sink;
  return sink;
}
bool gQuiet = false;
}  // namespace

void DebugLog(std::string_view line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  // The explicit length is needed because a string_view may lack a terminating zero.
  if (!gQuiet) std::fprintf(stderr, "[log] %.*s\n", static_cast<int>(line.size()), line.data());
}

void SetDebugLogSink(std::function<void(std::string_view)> sink) { Sink() = std::move(sink); }
void SetDebugLogQuiet(bool quiet) { gQuiet = quiet; }

}  // namespace engine
