/*
 * Moves 16-bit interleaved samples between memory and disk as Ogg Vorbis or WAV. Encoding pushes
 * chunks through libvorbis analysis, packs the resulting packets into Ogg pages and gathers those
 * in a byte vector, so storing them is a separate step. Decoding goes straight from a path to
 * samples. The WAV writer builds its whole image in memory and hands it to the same byte writer
 * that can store an encoded stream.
 */
#include "tools/synth/vorbis_io.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace synth {

bool EncodeVorbis(const Pcm& pcm, double quality, const std::vector<std::string>& comments, uint32_t serial,
                  std::vector<unsigned char>& out, std::string& error) {
  out.clear();
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.rate, static_cast<float>(quality)) != 0) {
    vorbis_info_clear(&vi);
    error = "vorbis_encode_init_vbr failed";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  for (const std::string& c : comments) vorbis_comment_add(&vc, c.c_str());
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The mask keeps the serial within 31 bits, so the conversion to int never turns negative.
  ogg_stream_init(&os, static_cast<int>(serial & 0x7fffffff));
  ogg_packet header, headerComm, headerCode;
  vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &headerComm);
  ogg_stream_packetin(&os, &headerCode);
  ogg_page og;
  // A page only points at memory owned by the stream state, so its bytes are copied before libogg
  // is called again. The flush that follows forces the three headers out, making the audio start
  // on a fresh page as the Vorbis mapping requires.
  auto emit = [&](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  while (ogg_stream_flush(&os, &og) != 0) emit(og);

  const int64_t frames = pcm.Frames();
  const int64_t chunk = 1024;
  bool eos = false;
  int64_t pos = 0;
  ogg_packet op;
  while (!eos) {
    if (pos < frames) {
      const int64_t n = std::min(chunk, frames - pos);
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      // Interleaved samples become one float array per channel; -32768 maps to -1.0 and 32767 to
      // just under 1.0.
      for (int64_t i = 0; i < n; ++i)
        for (int c = 0; c < pcm.channels; ++c)
          buf[c][i] = pcm.samples[static_cast<size_t>((pos + i) * pcm.channels + c)] / 32768.0f;
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    } else {
      // Zero frames tells the encoder that input has ended. It then releases its remaining blocks
      // and marks the last packet, whose page sets eos and ends the loop. Empty input comes here
      // on the first pass.
      vorbis_analysis_wrote(&vd, 0);
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
        ogg_stream_packetin(&os, &op);
        while (!eos && ogg_stream_pageout(&os, &og) != 0) {
          emit(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return true;
}

bool DecodeVorbisFile(const std::string& path, Pcm& out, std::string& error) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    error = "cannot open as Ogg Vorbis: " + path;
    return false;
  }
  vorbis_info* vi = ov_info(&vf, -1);
  out.channels = vi->channels;
  out.rate = static_cast<int>(vi->rate);
  out.samples.clear();
  char buf[8192];
  int section = 0;
  for (;;) {
    // The arguments request little-endian, 2-byte, signed samples. A call may return less than a
    // full buffer, so only zero means the end.
    long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
    if (n == 0) break;
    if (n < 0) {
      ov_clear(&vf);
      error = "decode error in " + path;
      return false;
    }
    for (long i = 0; i + 1 < n; i += 2) {
      const auto lo = static_cast<unsigned char>(buf[i]);
      const auto hi = static_cast<unsigned char>(buf[i + 1]);
      // For example, bytes 0x00 and 0x80 combine to 0x8000, which is stored as -32768.
      out.samples.push_back(static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8))));
    }
  }
  ov_clear(&vf);
  return true;
}

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

bool WriteWav(const std::string& path, const Pcm& pcm) {
  std::vector<unsigned char> b;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xff));
    b.push_back(static_cast<unsigned char>(v >> 8));
  };
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36. With 400 data bytes it is 436, and the file has 444.
  u32(36 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(pcm.channels));
  u32(static_cast<uint32_t>(pcm.rate));
  // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400, with 4 bytes per frame in the
  // next field.
  u32(static_cast<uint32_t>(pcm.rate * pcm.channels * 2));
  u16(static_cast<uint16_t>(pcm.channels * 2));
  u16(16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  u32(dataBytes);
  for (int16_t s : pcm.samples) u16(static_cast<uint16_t>(s));
  return WriteFile(path, b);
}

}  // namespace synth
