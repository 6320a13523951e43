/*
 * Writes the colour or the alpha straight into an interface image; a null image is skipped.
 */
#include "ui/my_image_util.h"

#include "engine/ui_image.h"

namespace gw {

void MyImageUtil::SetColor(engine::UiImage* image, float r, float g, float b, float a) {
  if (image) image->color = {r, g, b, a};
}

void MyImageUtil::SetOpacity(engine::UiImage* image, float opacity) {
  if (image) image->color.a = opacity;
}

}  // namespace gw
