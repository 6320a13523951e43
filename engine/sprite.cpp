/*
 * Turns a sheet path into a list of sprites, once per path, and keeps the result in one store
 * until the program ends. LoadSprites reads the sheet's text and the picture's width, cuts the
 * picture into cells and files the list under the path; LoadSprite takes the first of that list.
 * Each sprite carries an index into the store's image table, which ImagePath turns back into a
 * file.
 */
#include "engine/sprite.h"

#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/assets.h"

namespace engine {
namespace {
struct SheetStore {
  std::map<std::string, std::vector<const Sprite*>, std::less<>> sheets;
  std::deque<Sprite> sprites;  // stable addresses
  std::vector<std::string> images;
};
SheetStore& Store() {
  static SheetStore store;
  return store;
}

// Reads the header only, without decoding the picture. Gives 0 when the file can't be read, is no
// PNG or has a width out of range.
int PngWidth(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return 0;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (head[i] != sig[i]) return 0;
  // The width is stored high byte first: bytes 0, 0, 0, 88 give 88.
  const unsigned w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
  return w > 0 && w <= 65536 ? static_cast<int>(w) : 0;
}

bool ParseSheet(const std::string& text, int& cw, int& ch, int& count) {
  std::istringstream in(text);
  std::string key;
  cw = ch = count = -1;
  while (in >> key) {
    if (key == "cell") in >> cw >> ch;
    else if (key == "count") in >> count;
    else {
      std::string rest;
      std::getline(in, rest);
    }
    if (!in && !in.eof()) return false;
  }
  // A key that never appeared leaves its -1 here and fails the check.
  return cw > 0 && ch > 0 && cw <= 4096 && ch <= 4096 && count >= 0 && count <= 4096;
}
}  // namespace

const std::vector<const Sprite*>& LoadSprites(std::string_view path) {
  SheetStore& s = Store();
  auto it = s.sheets.find(path);
  // A failed load is stored as an empty list, so it isn't tried again.
  if (it != s.sheets.end()) return it->second;
  std::vector<const Sprite*> list;
  auto text = ReadAssetText(path, ".sheet");
  auto png = ResolveAssetPath(path, ".png");
  int cw, ch, count;
  if (text && png && ParseSheet(*text, cw, ch, count)) {
    const int image = static_cast<int>(s.images.size());
    s.images.push_back(*png);
    // Cells are laid out row-major; the picture's width (from its PNG header) gives the
    // number of columns.
    const int columns = PngWidth(*png) / cw;
    // A picture narrower than one cell gives 0 columns; the test keeps the divisions below from
    // running then.
    for (int i = 0; columns > 0 && i < count; ++i) {
      Sprite sp;
      sp.image = image;
      sp.w = cw;
      sp.h = ch;
      // A picture 88 wide with 22 by 22 cells has 4 columns, so cell 5 starts at (22, 22).
      sp.x = (i % columns) * cw;
      sp.y = (i / columns) * ch;
      sp.indexInSheet = i;
      s.sprites.push_back(sp);
      list.push_back(&s.sprites.back());
    }
  }
  return s.sheets.emplace(std::string(path), std::move(list)).first->second;
}

const Sprite* LoadSprite(std::string_view path) {
  const auto& list = LoadSprites(path);
  return list.empty() ? nullptr : list.front();
}

const std::string& ImagePath(int image) {
  static const std::string none;
  const SheetStore& s = Store();
  return image >= 0 && image < static_cast<int>(s.images.size()) ? s.images[image] : none;
}

int ImageCount() { return static_cast<int>(Store().images.size()); }

}  // namespace engine
