/*
 * Hands out pointers into one static array, so each accessor returns the same address every time
 * and a change made through it is seen by all holders. Callers must not delete them.
 */
#include "core/game_materials.h"

namespace gw {
namespace {
// Accessors pick entries by position. Entries 3 to 5 start with the colours of 0 to 2 but are
// separate, so the two groups can be recoloured independently.
engine::Material gMaterials[9] = {
    {{0.14f, 0.12f, 0.13f, 1}}, {{1, 1, 1, 1}}, {{1, 0, 0, 1}}, {{0.14f, 0.12f, 0.13f, 1}}, {{1, 1, 1, 1}},
    {{1, 0, 0, 1}},             {{1, 0, 0, 0.5f}}, {{0, 1, 0, 0.5f}}, {{0, 0, 1, 0.5f}}};
}

engine::Material* GameMaterials::ObjBack() { return &gMaterials[0]; }
engine::Material* GameMaterials::ObjFront() { return &gMaterials[1]; }
engine::Material* GameMaterials::ObjAccent() { return &gMaterials[2]; }
engine::Material* GameMaterials::UiBack() { return &gMaterials[3]; }
engine::Material* GameMaterials::UiFront() { return &gMaterials[4]; }
engine::Material* GameMaterials::UiAccent() { return &gMaterials[5]; }
engine::Material* GameMaterials::ColliderR() { return &gMaterials[6]; }
engine::Material* GameMaterials::ColliderG() { return &gMaterials[7]; }
engine::Material* GameMaterials::ColliderB() { return &gMaterials[8]; }

}  // namespace gw
