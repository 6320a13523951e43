#pragma once
// Ogg Vorbis in and out, through libvorbisenc and libvorbisfile.
#include <string>
#include <utility>
#include <vector>

#include "tools/synth/render.h"

namespace synth {

// Encodes the samples at the given VBR quality into an Ogg Vorbis stream whose final granule
// position is the exact sample count, so decoders return exactly pcm.Frames() frames.
// comments are "KEY=value" pairs. Returns false (and sets error) on failure.
bool EncodeVorbis(const Pcm& pcm, double quality, const std::vector<std::string>& comments, uint32_t serial,
                  std::vector<unsigned char>& out, std::string& error);

// Decodes a whole file to 16-bit samples.
bool DecodeVorbisFile(const std::string& path, Pcm& out, std::string& error);

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes);
bool ReadFile(const std::string& path, std::string& out);
bool WriteWav(const std::string& path, const Pcm& pcm);

}  // namespace synth
