/*
 * Interns property names in one table for the process: the map leads from name to id, the vector
 * from id back to name, and one lock guards both so that they grow together.
 */
#include "engine/render/shader.h"

#include <map>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct PropertyNames {
  std::mutex lock;
  // The transparent std::less<> lets find take a string_view without building a string.
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names;
};
PropertyNames& Names() {
  static PropertyNames n;
  return n;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
  PropertyNames& n = Names();
  std::lock_guard guard(n.lock);
  auto it = n.ids.find(name);
  if (it != n.ids.end()) return it->second;
  // Ids count from 1 in order of first use, so the name with id 3 sits at names[2] and 0 stands
  // for no property.
  int id = static_cast<int>(n.names.size()) + 1;
  n.names.emplace_back(name);
  n.ids.emplace(std::string(name), id);
  return id;
}

std::string Shader::PropertyName(int id) {
  PropertyNames& n = Names();
  std::lock_guard guard(n.lock);
  if (id < 1 || id > static_cast<int>(n.names.size())) return {};
  // Returned as a copy, because a later push_back may move the strings once the lock is released.
  return n.names[static_cast<size_t>(id - 1)];
}

int Shader::ColorId() {
  static const int id = PropertyToID("_Color");
  return id;
}
int Shader::BaseColorId() {
  static const int id = PropertyToID("_BaseColor");
  return id;
}
int Shader::EmissionColorId() {
  static const int id = PropertyToID("_EmissionColor");
  return id;
}
int Shader::BaseMapStId() {
  static const int id = PropertyToID("_BaseMap_ST");
  return id;
}

}  // namespace engine
