/*
 * Turns a picture into PNG bytes with its own compressor. EncodePng lays the pixels out as rows,
 * filters each row, and passes the result to ZlibCompress, which finds repeats through hash chains
 * and writes them as fixed Huffman codes with BitWriter. The two checksums guard different layers:
 * Adler32 closes the zlib stream over the uncompressed data, and Crc32 closes each PNG chunk.
 * Every choice between equal candidates follows a fixed order, so equal input gives equal bytes.
 */
#include "tools/artgen/png.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace artgen {
namespace {

class BitWriter {
 public:
  // Deflate packs values least significant bit first.
  void Put(uint32_t bits, int n) {
    // Fewer than 8 bits are pending between calls, so even a 32-bit value fits in the accumulator.
    // The bits must not exceed n, or they would spill into the next value.
    acc_ |= static_cast<uint64_t>(bits) << count_;
    count_ += n;
    while (count_ >= 8) {
      out_.push_back(static_cast<char>(acc_ & 0xff));
      acc_ >>= 8;
      count_ -= 8;
    }
  }
  // Huffman codes are defined most significant bit first.
  void PutCode(uint32_t code, int n) {
    // Reverses the n bits so that Put sends the top one first: 00110 goes in as 01100.
    uint32_t rev = 0;
    for (int i = 0; i < n; ++i) rev |= ((code >> i) & 1u) << (n - 1 - i);
    Put(rev, n);
  }
  // Pads the last byte with zero bits and moves the buffer out, so this is the writer's last call.
  std::string Finish() {
    if (count_ > 0) Put(0, 8 - count_);
    return std::move(out_);
  }

 private:
  std::string out_;
  uint64_t acc_ = 0;
  int count_ = 0;
};

// The fixed code table of deflate: 0-255 are literal bytes, 256 ends the block, and 257 upwards
// are match lengths. Symbol 256 comes out as seven zero bits.
void PutLiteral(BitWriter& bw, int sym) {
  if (sym < 144) bw.PutCode(0x30 + sym, 8);
  else if (sym < 256) bw.PutCode(0x190 + (sym - 144), 9);
  else if (sym < 280) bw.PutCode(sym - 256, 7);
  else bw.PutCode(0xC0 + (sym - 280), 8);
}

// Smallest length of each length code; the entry at index i belongs to symbol 257 + i, and
// kLenExtra gives the number of bits that follow it.
constexpr std::array<int, 29> kLenBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLenExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                           33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs len in 3..258 and dist in 1..32768, since the searches stop only at a base that is small
// enough. Length 20 gives li 12: symbol 269, then 1 in two extra bits. Distance 100 gives di 13:
// then 3 in five extra bits.
void PutMatch(BitWriter& bw, int len, int dist) {
  int li = 28;
  while (kLenBase[li] > len) --li;
  PutLiteral(bw, 257 + li);
  if (kLenExtra[li]) bw.Put(len - kLenBase[li], kLenExtra[li]);
  int di = 29;
  while (kDistBase[di] > dist) --di;
  bw.PutCode(di, 5);
  if (kDistExtra[di]) bw.Put(dist - kDistBase[di], kDistExtra[di]);
}

}  // namespace

// The inversions at both ends cancel between calls, so passing an earlier result as crc continues
// that checksum over more data.
uint32_t Crc32(std::string_view data, uint32_t crc) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (unsigned char ch : data) crc = table[(crc ^ ch) & 0xff] ^ (crc >> 8);
  return ~crc;
}

uint32_t Adler32(std::string_view data) {
  uint32_t a = 1, b = 0;
  for (unsigned char ch : data) {
    // Reducing at every byte keeps both sums below 65521, so they cannot overflow and b fits in
    // the upper half of the result.
    a = (a + ch) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

std::string ZlibCompress(std::string_view data) {
  constexpr int kWindow = 32768, kMaxLen = 258, kMinLen = 3, kHashSize = 1 << 15, kMaxChain = 256;
  const int n = static_cast<int>(data.size());
  const auto* p = reinterpret_cast<const unsigned char*>(data.data());
  // head holds the newest position for each hash, and prev links a position to the one before it
  // with the same hash; -1 ends a chain.
  std::vector<int> head(kHashSize, -1), prev(static_cast<size_t>(n), -1);
  auto hash = [&](int i) { return ((p[i] << 10) ^ (p[i + 1] << 5) ^ p[i + 2]) & (kHashSize - 1); };
  auto insert = [&](int i) {
    // The hash reads three bytes, so the last two positions are never entered.
    if (i + 2 >= n) return;
    const int h = hash(i);
    prev[i] = head[h];
    head[h] = i;
  };
  auto longest = [&](int i, int& bestDist) {
    int best = 0;
    if (i + 2 >= n) return 0;
    const int limit = std::min(kMaxLen, n - i);
    int chain = kMaxChain;
    // Walks from the nearest candidate to the farthest, within the window and at most kMaxChain
    // steps. Different strings can share a hash, so the bytes are compared afresh.
    for (int j = head[hash(i)]; j >= 0 && i - j <= kWindow && chain-- > 0; j = prev[j]) {
      int len = 0;
      while (len < limit && p[j + len] == p[i + len]) ++len;
      // Strictly longer only, so of equal matches the nearest is kept.
      if (len > best) {
        best = len;
        bestDist = i - j;
        if (len == limit) break;
      }
    }
    return best;
  };

  BitWriter bw;
  bw.Put(1, 1);  // final block
  bw.Put(1, 2);  // fixed Huffman codes
  int i = 0;
  while (i < n) {
    int dist = 0;
    int len = longest(i, dist);
    if (len >= kMinLen) {
      // One step of lazy matching: prefer a longer match starting at the next byte.
      int dist2 = 0;
      // Position i must be entered before the search at i + 1, which may match it at distance 1.
      // Both ways out below rely on this: neither enters i again.
      insert(i);
      const int len2 = (i + 1 < n) ? longest(i + 1, dist2) : 0;
      if (len2 > len) {
        PutLiteral(bw, p[i]);
        ++i;
        // The next round searches again at the new i and may put its match off in the same way.
        continue;
      }
      PutMatch(bw, len, dist);
      // The skipped bytes are entered too, so that later matches can start inside this one.
      for (int k = 1; k < len; ++k) insert(i + k);
      i += len;
    } else {
      insert(i);
      PutLiteral(bw, p[i]);
      ++i;
    }
  }
  PutLiteral(bw, 256);
  std::string out;
  out.push_back(static_cast<char>(0x78));
  out.push_back(static_cast<char>(0xDA));  // 32K window, maximum compression, check bits
  out += bw.Finish();
  const uint32_t ad = Adler32(data);
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((ad >> s) & 0xff));
  return out;
}

namespace {

void PutU32(std::string& s, uint32_t v) {
  for (int sh = 24; sh >= 0; sh -= 8) s.push_back(static_cast<char>((v >> sh) & 0xff));
}

// The length field counts the body alone, while the CRC covers the type and the body.
void PutChunk(std::string& png, const char* type, std::string_view body) {
  PutU32(png, static_cast<uint32_t>(body.size()));
  std::string typed(type, 4);
  typed.append(body);
  png += typed;
  PutU32(png, Crc32(typed));
}

// Picks the neighbour nearest to a + b - c, with ties going to a, then b, as PNG decoders expect.
// For a 50, b 60, c 50 the target is 60, so b is chosen.
int Paeth(int a, int b, int c) {
  const int pp = a + b - c, pa = std::abs(pp - a), pb = std::abs(pp - b), pc = std::abs(pp - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

std::string EncodePng(const Image& image) {
  const int w = image.Width(), h = image.Height(), stride = w * 4;
  std::vector<uint8_t> raw(static_cast<size_t>(stride) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba c = image.At(x, y);
      uint8_t* q = &raw[static_cast<size_t>(y) * stride + x * 4];
      // Fully transparent pixels are stored as zero so that hidden colour never differs.
      if (c.a == 0) q[0] = q[1] = q[2] = q[3] = 0;
      else q[0] = c.r, q[1] = c.g, q[2] = c.b, q[3] = c.a;
    }
  // Each row takes the filter whose output has the smallest sum of magnitudes.
  std::string filtered;
  std::vector<uint8_t> cand(static_cast<size_t>(stride));
  std::vector<uint8_t> best(static_cast<size_t>(stride));
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = &raw[static_cast<size_t>(y) * stride];
    // Filters predict from the unfiltered rows in raw; neighbours left of or above the picture
    // count as 0.
    const uint8_t* up = y > 0 ? row - stride : nullptr;
    long bestScore = -1;
    int bestType = 0;
    for (int type = 0; type < 5; ++type) {
      long score = 0;
      for (int i = 0; i < stride; ++i) {
        const int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
        int pred = 0;
        switch (type) {
          case 1: pred = a; break;
          case 2: pred = b; break;
          case 3: pred = (a + b) / 2; break;
          case 4: pred = Paeth(a, b, c); break;
          default: break;
        }
        cand[i] = static_cast<uint8_t>(row[i] - pred);
        // Reads the byte as a signed difference: 250 stands for -6 and costs 6.
        score += cand[i] < 128 ? cand[i] : 256 - cand[i];
      }
      // A tie keeps the lower filter type; -1 marks that no filter has been scored.
      if (bestScore < 0 || score < bestScore) {
        bestScore = score;
        bestType = type;
        best = cand;
      }
    }
    filtered.push_back(static_cast<char>(bestType));
    filtered.append(reinterpret_cast<const char*>(best.data()), best.size());
  }

  // The explicit lengths here and in the header fields keep the count right where the bytes
  // include zeros.
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  PutU32(ihdr, static_cast<uint32_t>(w));
  PutU32(ihdr, static_cast<uint32_t>(h));
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bit, RGBA, deflate, adaptive, no interlace
  PutChunk(png, "IHDR", ihdr);
  PutChunk(png, "IDAT", ZlibCompress(filtered));
  PutChunk(png, "IEND", "");
  return png;
}

}  // namespace artgen
