#pragma once
// Small text helpers of the stage compiler.
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw::stage_compiler {

inline bool IsSpace(char c) { return c == ' ' || c == '\t'; }

inline std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

inline std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !IsSpace(s[i])) ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// Cuts a comment that starts with "//" at the start of the text or after white space.
inline std::string_view CutComment(std::string_view s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == '/' && s[i + 1] == '/' && (i == 0 || IsSpace(s[i - 1]))) return s.substr(0, i);
  }
  return s;
}

inline std::optional<int> ParseInt(std::string_view s) {
  if (s.empty() || s.size() > 6) return std::nullopt;
  int value = 0;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (*first == '+') return std::nullopt;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

inline std::string Quote(std::string_view s) { return "'" + std::string(s) + "'"; }

inline std::string CharName(char c) {
  if (c >= 0x21 && c <= 0x7E) return Quote(std::string_view(&c, 1));
  static const char* hex = "0123456789ABCDEF";
  std::string s = "byte 0x";
  s += hex[(static_cast<unsigned char>(c) >> 4) & 15];
  s += hex[static_cast<unsigned char>(c) & 15];
  return s;
}

// "a, b, c" from the names of the items (their `name`, or the member given).
template <class T, class Name = decltype(&T::name)>
std::string NameList(std::span<const T> items, Name name = &T::name) {
  std::string all;
  for (const T& n : items) {
    if (!all.empty()) all += ", ";
    all += n.*name;
  }
  return all;
}

inline std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// A legend key: one printable ASCII character other than '.' (empty) and '/' (comments).
inline bool IsKeyChar(char c) { return c >= 0x21 && c <= 0x7E && c != '.' && c != '/'; }

}  // namespace gw::stage_compiler
