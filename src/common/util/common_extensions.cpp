#include "common/util/common_extensions.h"

#include <cctype>
#include <cmath>

#include "core/framework/utils/color_extension.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

SwipeDirection CommonExtensions::GetSwipeDirection(engine::Vector2 v, float offset) {
  float len = std::sqrt(v.x * v.x + v.y * v.y);
  v = len > 0.00001f ? v / len : engine::Vector2(0);
  if (-offset < v.x && v.x < offset && v.y > 0) return SwipeDirection::Up;
  if (-offset < v.x && v.x < offset && v.y < 0) return SwipeDirection::Down;
  if (-offset < v.y && v.y < offset && v.x < 0) return SwipeDirection::Left;
  if (-offset < v.y && v.y < offset && v.x > 0) return SwipeDirection::Right;
  return SwipeDirection::None;
}

engine::Vector2 CommonExtensions::GetVector(SwipeDirection d) {
  switch (d) {
    case SwipeDirection::Left: return {-1, 0};
    case SwipeDirection::Right: return {1, 0};
    case SwipeDirection::Up: return {0, 1};
    case SwipeDirection::Down: return {0, -1};
    default: return {0, 0};
  }
}

void LayerExtensions::AddLayerToCullingMask(engine::Camera& camera, int layer) {
  camera.cullingMask = AddLayerToLayerMask(camera.cullingMask, layer);
}

void LayerExtensions::RemoveLayerFromCullingMask(engine::Camera& camera, int layer) {
  camera.cullingMask = RemoveLayerFromLayerMask(camera.cullingMask, layer);
}

void TransformExtensions::DestroyChildren(engine::Transform& parent) {
  std::vector<engine::SceneObject*> children;
  for (int i = 0; i < parent.ChildCount(); ++i) children.push_back(&parent.GetChild(i)->Owner());
  for (auto* c : children) engine::Destroy(c);
}

std::string ColorExtension::ToHex(const engine::Color& c, bool includeAlpha) {
  return Zarnhold::Extensions::ColorExtension::ToHex(c, includeAlpha);
}

engine::Color ColorExtension::ToColor(std::string_view text) {
  engine::Color c;
  if (engine::ColorFromHex(text, c)) return c;
  auto b = Zarnhold::Extensions::ColorExtension::ToColor(text);
  return {b.r / 255.0f, b.g / 255.0f, b.b / 255.0f, b.a / 255.0f};
}

bool StringExtension::IsNullOrEmpty(std::string_view text, bool trimSpaces) {
  if (!trimSpaces) return text.empty();
  for (char ch : text)
    if (!std::isspace(static_cast<unsigned char>(ch))) return false;
  return true;
}

bool StringExtension::HexToColor(std::string_view hex, engine::Color& out) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  auto digit = [](char ch) -> int {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
  };
  for (char ch : hex)
    if (digit(ch) < 0) return false;
  if (hex.size() == 6 || hex.size() == 8) {
    auto pair = [&](size_t i) { return (digit(hex[i]) * 16 + digit(hex[i + 1])) / 255.0f; };
    out = {pair(0), pair(2), pair(4), hex.size() == 8 ? pair(6) : 1.0f};
    return true;
  }
  if (hex.size() == 3 || hex.size() == 4) {
    auto one = [&](size_t i) { return (digit(hex[i]) * 17) / 255.0f; };
    out = {one(0), one(1), one(2), hex.size() == 4 ? one(3) : 1.0f};
    return true;
  }
  return false;
}

std::string StringExtension::Nicify(std::string_view s) {
  std::string out;
  if (s.empty()) return out;
  out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(s[0]))));
  for (size_t i = 1; i < s.size(); ++i) {
    char c = s[i], prev = s[i - 1];
    if (c == '_') {
      out.push_back(' ');
      continue;
    }
    if (std::isupper(static_cast<unsigned char>(c)) && prev != '_' && prev != ' ') out.push_back(' ');
    if (std::isdigit(static_cast<unsigned char>(c)) && prev != ' ' && prev != '_' &&
        !std::isdigit(static_cast<unsigned char>(prev)))
      out.push_back(' ');
    out.push_back(c);
  }
  return out;
}

float StringExtension::ToFloat(std::string_view s, float defaultValue) {
  if (s.empty()) return defaultValue;
  bool point = false;
  double v = 0, scale = 1;
  for (char c : s) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    if (point) {
      scale /= 10;
      v += (c - '0') * scale;
    } else {
      v = v * 10 + (c - '0');
    }
  }
  return static_cast<float>(v);
}

std::string StringExtension::Parent(std::string_view dir) {
  if (dir.size() <= 1) return std::string(dir);
  char sep = dir.find('/') != std::string_view::npos ? '/' : '\\';
  size_t last = dir.rfind(sep);
  if (last == std::string_view::npos) return std::string(dir);
  if (last == dir.size() - 1) {
    size_t before = last == 0 ? std::string_view::npos : dir.rfind(sep, last - 1);
    if (before == std::string_view::npos) return std::string(dir);
    return std::string(dir.substr(0, before + 1));
  }
  return std::string(dir.substr(0, last));
}

std::string StringExtension::FileOrDirectoryName(std::string_view path) {
  if (path.size() < 2) return std::string(path);
  auto lastSlash = [](std::string_view p) {
    size_t s = p.rfind('/');
    return s == std::string_view::npos ? p.rfind('\\') : s;
  };
  size_t slash = lastSlash(path);
  size_t dot = path.rfind('.');
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) path = path.substr(0, dot);
  if (!path.empty() && slash == path.size() - 1) {
    path.remove_suffix(1);
    slash = lastSlash(path);
  }
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
