#pragma once
// The debug log: one text line per call. Goes to stderr (and to a file when one is set),
// and can be captured by tests.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

void DebugLog(std::string_view line);

// Tests capture the log; pass an empty function to restore the default sink.
void SetDebugLogSink(std::function<void(std::string_view)> sink);

// Silences the default stderr sink (headless runs and tools keep their output clean).
void SetDebugLogQuiet(bool quiet);

}  // namespace engine
