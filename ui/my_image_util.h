#pragma once
// Colour and opacity of an interface image.
namespace engine {
class UiImage;
}

namespace gw {

class MyImageUtil {
 public:
  static void SetColor(engine::UiImage* image, float r, float g, float b, float a);
  // Keeps red, green and blue.
  static void SetOpacity(engine::UiImage* image, float opacity);
};

}  // namespace gw
