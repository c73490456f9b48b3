// Model recipes over any text: reading ends, nothing crashes, every error names the file, and the
// meshes that do build have as many normals and colours as vertices and only triangles that exist.

#include <string>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/render/model_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/host.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using vantor::fuzz::Broken;
  static engine::HeadlessHost host;
  static engine::Engine engine(host, engine::EngineOptions{});
  engine::LogCapture quiet;
  engine::Content content(engine, {});
  engine::ModelLibrary library;
  library.ReadRecipe(content, "content/models/fuzz.yaml", "fuzz", std::string(reinterpret_cast<const char*>(data), size));
  for (const engine::ContentError& e : content.Errors())
    if (e.file != "content/models/fuzz.yaml" || e.message.empty()) Broken("a recipe error names no file or says nothing");
  for (const std::string& name : library.Names()) {
    auto mesh = library.Get(name);
    if (!mesh) Broken("a listed mesh is missing");
    size_t vertices = mesh->vertices.size();
    if (mesh->normals.size() != vertices || mesh->colors.size() != vertices) Broken("a mesh's arrays differ in length");
    if (mesh->triangles.size() % 3 != 0) Broken("a mesh has a partial triangle");
    for (auto index : mesh->triangles)
      if (index >= vertices) Broken("a triangle names a vertex that does not exist");
  }
  return 0;
}
