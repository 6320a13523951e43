// gw_artgen: turns the text art under art/ into the sprite sheets under assets/Sprites/
// (PNG + .sheet sidecar each) and the game's icon in every size under assets/Icons/, or
// draws the contact page of all sheets.
//
//   gw_artgen [--art DIR] [--out DIR] [--icons DIR]   write every sheet and icon (default: the source tree)
//   gw_artgen --contact FILE [--only PREFIX] [--scale N]   write the contact page only
//   gw_artgen --list                             print path, cell size and count of each sheet
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/artgen/art.h"
#include "tools/artgen/contact.h"
#include "tools/artgen/icon.h"
#include "tools/artgen/png.h"

namespace {

bool WriteIfChanged(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  {
    std::ifstream in(file, std::ios::binary);
    if (in) {
      std::stringstream ss;
      ss << in.rdbuf();
      if (ss.str() == bytes) return true;
    }
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

int Usage() {
  std::fprintf(stderr,
               "usage: gw_artgen [--art DIR] [--out DIR] [--icons DIR] | --contact FILE [--only PREFIX] [--scale N] | --list\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string artDir = std::string(GW_ARTGEN_SOURCE_DIR) + "/art";
  std::string outDir = std::string(GW_ARTGEN_SOURCE_DIR) + "/assets/Sprites";
  std::string iconDir = std::string(GW_ARTGEN_SOURCE_DIR) + "/assets/Icons";
  std::string contact;
  artgen::ContactOptions opt;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--list") list = true;
    else if ((a == "--art" || a == "--out" || a == "--icons" || a == "--contact" || a == "--only" || a == "--scale") &&
             (v = next()) != nullptr) {
      if (a == "--art") artDir = v;
      else if (a == "--out") outDir = v;
      else if (a == "--icons") iconDir = v;
      else if (a == "--contact") contact = v;
      else if (a == "--only") opt.only = v;
      else opt.scale = std::atoi(v);
    } else {
      return Usage();
    }
  }

  std::vector<artgen::Sheet> sheets;
  std::string error;
  if (!artgen::LoadArtDir(artDir, sheets, error)) {
    std::fprintf(stderr, "gw_artgen: %s\n", error.c_str());
    return 1;
  }
  if (list) {
    for (const auto& s : sheets)
      std::printf("%-32s %4dx%-4d %4d  (%s)\n", s.path.c_str(), s.cellW, s.cellH, s.Count(), s.sourceFile.c_str());
    return 0;
  }
  if (!contact.empty()) {
    if (!WriteIfChanged(contact, artgen::EncodePng(artgen::RenderContact(sheets, opt)))) {
      std::fprintf(stderr, "gw_artgen: cannot write %s\n", contact.c_str());
      return 1;
    }
    return 0;
  }
  for (const auto& s : sheets) {
    const std::filesystem::path base = std::filesystem::path(outDir) / s.path;
    if (!WriteIfChanged(base.string() + ".png", artgen::EncodePng(s.Compose())) ||
        !WriteIfChanged(base.string() + ".sheet", s.SidecarText())) {
      std::fprintf(stderr, "gw_artgen: cannot write %s\n", base.string().c_str());
      return 1;
    }
  }
  for (const int size : artgen::kIconSizes) {
    const artgen::Image icon = artgen::RenderIcon(sheets, size);
    const std::filesystem::path file = std::filesystem::path(iconDir) / ("goopwell_" + std::to_string(size) + ".png");
    if (icon.Width() == 0 || !WriteIfChanged(file, artgen::EncodePng(icon))) {
      std::fprintf(stderr, "gw_artgen: cannot make the icon %s\n", file.string().c_str());
      return 1;
    }
  }
  return 0;
}
