/*
 * Turns a scene into a flat list of draw commands in the order they are to be painted. Sprites are
 * collected and sorted once; then each camera clips to its viewport, clears it if asked to and
 * emits the sprites its mask lets through. The canvases follow, sorted by their own order and
 * walked in hierarchy order, so the interface lies over the world. Transforms have y growing
 * upwards while commands have it growing downwards, and the flip happens where a command is made.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace engine {
namespace {

// Turns a transform of the unit square into screen space (y up) into an image command.
void EmitQuad(const Affine& m, float screenH, const Sprite* sprite, Color color, DrawList& out) {
  if (color.a <= 0.0f) return;
  DrawCmd c;
  c.color = color;
  const Vec2 centre = m.Apply({0.5f, 0.5f});
  // The unit square's middle is the one point that turning or mirroring leaves in the middle, so
  // the command is placed by it.
  c.x = centre.x;
  c.y = screenH - centre.y;
  // Image x axis and image "down" axis in y-down screen space.
  const float ux = m.a, uy = -m.b;
  // Mirroring comes out as a turn plus a flip: with m.a = -2 and m.d = 3 the angle is 180 degrees
  // and flipV is set, which together swap left and right.
  const float dx = -m.c, dy = m.d;
  c.w = std::sqrt(ux * ux + uy * uy);
  c.h = std::sqrt(dx * dx + dy * dy);
  // A quad squashed to nothing has no usable direction, so it is dropped.
  if (c.w < 1e-4f || c.h < 1e-4f) return;
  // The angle is in degrees and grows clockwise on screen: a quarter turn counterclockwise in the
  // world gives -90.
  c.angle = std::atan2(uy, ux) * 180.0f / 3.14159265f;
  // Down axis expected without mirroring: u turned a quarter clockwise on screen.
  c.flipV = (dx * -uy + dy * ux) < 0;
  if (sprite) {
    c.kind = DrawCmd::Kind::Image;
    c.image = sprite->image;
    c.sx = sprite->x;
    c.sy = sprite->y;
    c.sw = sprite->w;
    c.sh = sprite->h;
  } else {
    c.kind = DrawCmd::Kind::Fill;
    // Fills are axis-aligned rectangles: centre/size become a top-left rectangle.
    c.x -= c.w * 0.5f;
    c.y -= c.h * 0.5f;
  }
  out.cmds.push_back(std::move(c));
}

// Emits a sliced sprite (SpriteRenderer::sliceBorder) over the rectangle (ox, oy, w, h) of
// the renderer's frame `base`, in units.
void EmitSliced(const Affine& base, float screenH, const Sprite& sprite, int border, float ox, float oy, float w,
                float h, Color color, DrawList& out) {
  const float px = 1.0f / kPixelsPerUnit;
  // Three spans per axis, in picture pixels: source start and length, target length.
  auto spans = [&](int cell, float units, int (&src)[3], int (&len)[3], int (&dst)[3]) {
    // Rounded to whole picture pixels, so the spans below add up to the target size exactly.
    const int total = std::max(0, static_cast<int>(std::lround(units * kPixelsPerUnit)));
    // Limited to half of the picture and half of the target, so that the two borders never
    // overlap. A 22 pixel cell with border 6 on a 50 pixel target gives target spans of 6, 38 and
    // 6; on an 8 pixel target the border shrinks to 4 and the middle vanishes.
    const int b = std::min(border, std::min(cell / 2, total / 2));
    src[0] = 0, len[0] = b, dst[0] = b;
    src[1] = b, len[1] = cell - 2 * b, dst[1] = total - 2 * b;
    src[2] = cell - b, len[2] = b, dst[2] = b;
  };
  int sx[3], sw[3], tw[3], sy[3], sh[3], th[3];
  spans(sprite.w, w, sx, sw, tw);
  spans(sprite.h, h, sy, sh, th);
  // Columns from the left; rows from the top (picture rows go down, units go up).
  float x0 = ox;
  for (int i = 0; i < 3; ++i) {
    float yTop = oy + h;
    for (int j = 0; j < 3; ++j) {
      // An empty source span has to be skipped, because it is also the step of the loops below,
      // which would never end. It occurs when the borders take up the whole cell.
      if (sw[i] > 0 && sh[j] > 0)
        for (int dy = 0; dy < th[j]; dy += sh[j]) {
          // The last tile is cut, not squeezed: a 10 pixel middle fills 38 pixels as 10, 10, 10
          // and 8. The source is cut by the same amount, which keeps the scale.
          const int ph = std::min(sh[j], th[j] - dy);
          for (int dx = 0; dx < tw[i]; dx += sw[i]) {
            const int pw = std::min(sw[i], tw[i] - dx);
            Sprite part = sprite;
            // The spans count from the sprite's own corner, so they are added to its place in the
            // image.
            part.x += sx[i];
            part.y += sy[j];
            part.w = pw;
            part.h = ph;
            // The quad's origin is its lower left corner, hence the subtraction of the tile's full
            // height from the row's top.
            const Affine quad{pw * px, 0, 0, ph * px, x0 + dx * px, yTop - (dy + ph) * px};
            EmitQuad(base * quad, screenH, &part, color, out);
          }
        }
      yTop -= th[j] * px;
    }
    x0 += tw[i] * px;
  }
}

void CollectSprites(const Object* o, std::vector<DrawList::SortedSprite>& out) {
  // The walk stops at a canvas, since everything below it is laid out in interface units and
  // belongs to DrawUi.
  if (!o->IsActiveInHierarchy() || o->GetComponent<Canvas>()) return;
  // The second field is the list's size before the push, a running number that SortByOrder uses to
  // break ties.
  for (auto& comp : o->GetComponents())
    if (auto* r = dynamic_cast<const SpriteRenderer*>(comp.get()))
      out.push_back({r->sortingOrder, static_cast<int>(out.size()), r});
  for (const Object* child : o->GetChildren()) CollectSprites(child, out);
}

// By order, ties kept in the order collected (a stable sort that needs no buffer).
template <class T>
void SortByOrder(std::vector<T>& v) {
  std::sort(v.begin(), v.end(), [](const T& a, const T& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });
}

// Draws an object before its children, so children cover their parent. A clip opened by an image
// stays in force for the components after it and for the whole subtree, and is closed only after
// the last child.
void DrawUi(const Object* o, const Affine& canvasToScreen, float screenH, DrawList& out) {
  if (!o->IsActiveInHierarchy()) return;
  const Affine m = canvasToScreen * o->WorldMatrix();
  bool clip = false;
  for (auto& comp : o->GetComponents()) {
    if (auto* img = dynamic_cast<const UiImage*>(comp.get())) {
      const Rect r = img->LocalRect();
      const Affine quad = m * Affine{r.w, 0, 0, r.h, r.x, r.y};
      // An image without a sprite becomes a plain fill in its colour.
      if (img->sprite || img->color.a > 0) EmitQuad(quad, screenH, img->sprite, img->FinalColor(), out);
      if (img->clipsChildren) {
        // Two opposite corners span the clip rectangle. Either may be the lower one if an axis is
        // mirrored, hence the minimum, maximum and absolute values below. A clip has no angle, so
        // a turned image still clips to an upright rectangle.
        const Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
        DrawCmd c;
        c.kind = DrawCmd::Kind::ClipPush;
        c.x = std::min(a.x, b.x);
        c.y = screenH - std::max(a.y, b.y);
        c.w = std::fabs(b.x - a.x);
        c.h = std::fabs(b.y - a.y);
        out.cmds.push_back(c);
        clip = true;
      }
    } else if (auto* txt = dynamic_cast<const UiText*>(comp.get())) {
      if (txt->text.empty()) continue;
      const Color col = txt->FinalColor();
      if (col.a <= 0) continue;
      // The lengths of the transformed axes are the scales in x and y, whatever the rotation.
      const float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
      if (sx < 1e-4f || sy < 1e-4f) continue;
      const Rect r = txt->LocalRect();
      DrawCmd c;
      c.kind = DrawCmd::Kind::Text;
      c.color = col;
      out.SetText(c, txt->text);
      // The box is kept at the unstretched size; the stretch is applied about its centre.
      const Vec2 centre = m.Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
      // The larger scale sizes the font and the smaller is reached by shrinking. With sx 2, sy 1
      // and font size 20, the line is 40 pixels, scaleX 1 and scaleY 0.5.
      const float base = std::max(sx, sy);
      c.w = r.w * base;
      c.h = r.h * base;
      c.x = centre.x - c.w * 0.5f;
      c.y = (screenH - centre.y) - c.h * 0.5f;
      c.linePx = txt->fontSize * base;
      c.lineSpacing = txt->lineSpacing;
      c.scaleX = sx / base;
      c.scaleY = sy / base;
      c.align = txt->align == UiText::Align::Left ? 0 : txt->align == UiText::Align::Right ? 2 : 1;
      out.cmds.push_back(c);
    }
  }
  for (const Object* child : o->GetChildren()) DrawUi(child, canvasToScreen, screenH, out);
  if (clip) {
    DrawCmd c;
    c.kind = DrawCmd::Kind::ClipPop;
    out.cmds.push_back(c);
  }
}

}  // namespace

void BuildDrawList(const Scene& scene, Vec2 screen, DrawList& out) {
  out.width = screen.x;
  out.height = screen.y;
  out.Clear();
  std::vector<DrawList::SortedSprite>& sprites = out.sprites;
  // The list lives in the DrawList, so its memory is used again from frame to frame.
  sprites.clear();
  for (const Object* root : scene.GetRoots()) CollectSprites(root, sprites);
  SortByOrder(sprites);

  for (const Camera* cam : scene.GetCameras()) {
    const Rect vp{cam->viewport.x * screen.x, cam->viewport.y * screen.y, cam->viewport.w * screen.x,
                  cam->viewport.h * screen.y};
    DrawCmd clip;
    clip.kind = DrawCmd::Kind::ClipPush;
    clip.x = vp.x;
    // Viewports count from the bottom and commands from the top: the lower half of a 720 pixel
    // screen starts at y = 360.
    clip.y = screen.y - (vp.y + vp.h);
    clip.w = vp.w;
    clip.h = vp.h;
    out.cmds.push_back(clip);
    if (cam->clears) {
      // Copies the clip's rectangle, so the camera clears its own viewport and nothing outside it.
      DrawCmd fill = clip;
      fill.kind = DrawCmd::Kind::Fill;
      fill.color = cam->clearMaterial ? cam->clearMaterial->color : cam->clearColor;
      out.cmds.push_back(fill);
    }
    const Affine view = cam->WorldToScreenMatrix(screen);
    for (const DrawList::SortedSprite& s : sprites) {
      const SpriteRenderer* r = s.renderer;
      // The sprite check also guards the dereference in the sliced branch.
      if (!(r->layer & cam->cullingMask) || !r->sprite) continue;
      const Affine base = view * r->GetObject().WorldMatrix();
      // The pivot is a fraction of the drawn size: pivot 0.5 and width 2 give ox = -1, so the
      // sprite reaches from -1 to 1 about its object's origin.
      const float ox = -r->pivot.x * r->drawSize.x, oy = -r->pivot.y * r->drawSize.y;
      // Slicing wins over tiling when both are set.
      if (r->sliceBorder > 0) {
        EmitSliced(base, screen.y, *r->sprite, r->sliceBorder, ox, oy, r->drawSize.x, r->drawSize.y, r->FinalColor(), out);
      } else if (r->tiled && (r->drawSize.x > 1.0f || r->drawSize.y > 1.0f)) {
        // One cell of the picture per unit; a last partial cell is squeezed, not cut.
        const int nx = std::max(1, static_cast<int>(std::lround(r->drawSize.x)));
        const int ny = std::max(1, static_cast<int>(std::lround(r->drawSize.y)));
        // The cells share the size evenly: a width of 2.4 becomes two cells of 1.2, and 2.6
        // becomes three of about 0.87. The minimum of one cell rules out a division by zero.
        const float cw = r->drawSize.x / nx, ch = r->drawSize.y / ny;
        for (int j = 0; j < ny; ++j)
          for (int i = 0; i < nx; ++i)
            EmitQuad(base * Affine{cw, 0, 0, ch, ox + i * cw, oy + j * ch}, screen.y, r->sprite, r->FinalColor(), out);
      } else {
        EmitQuad(base * Affine{r->drawSize.x, 0, 0, r->drawSize.y, ox, oy}, screen.y, r->sprite, r->FinalColor(), out);
      }
    }
    DrawCmd pop;
    pop.kind = DrawCmd::Kind::ClipPop;
    out.cmds.push_back(pop);
  }

  std::vector<DrawList::SortedCanvas>& canvases = out.canvases;
  canvases.clear();
  // Only canvases on root objects are gathered here; one further down the hierarchy does not start
  // a pass of its own.
  for (const Object* root : scene.GetRoots())
    if (root->IsActiveInHierarchy())
      if (auto* c = root->GetComponent<Canvas>()) canvases.push_back({c->sortingOrder, static_cast<int>(canvases.size()), c});
  SortByOrder(canvases);
  for (const DrawList::SortedCanvas& sc : canvases) {
    const Canvas* c = sc.canvas;
    const Affine toScreen = c->CanvasToScreen(screen);
    // Starts at the children, so images or texts on the canvas object itself are not drawn.
    for (const Object* child : c->GetObject().GetChildren()) DrawUi(child, toScreen, screen.y, out);
  }
}

}  // namespace engine

