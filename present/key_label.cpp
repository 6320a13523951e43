/*
 * Names a key for display; Key::Count, which stands for no key, gives an empty string.
 */
#include "present/key_label.h"

#include "engine/app.h"
#include "engine/key_names.h"

namespace gw {

std::string KeyLabel(engine::Key k) {
  if (k == engine::Key::Count) return {};
  return engine::App::HasCurrent() ? engine::App::Current().KeyName(k) : engine::DefaultKeyName(k);
}

}  // namespace gw
