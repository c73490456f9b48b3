#include "core/app/object_factory.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"

namespace Korvane {

engine::SceneObject* ObjectFactory::Instantiate(std::string_view aPath, engine::Transform* aParent) {
  engine::Engine& e = engine::Engine::Current();
  auto* tmpl = dynamic_cast<engine::SceneObject*>(e.GetContent().LoadResource(aPath));
  if (!tmpl) {
    // Reported as an error rather than through the silent release-build assertion: a missing view
    // must be seen, and it is bad content, named by the file that should hold it.
    engine::Content& content = e.GetContent();
    content.ReportError({content.DisplayPath("resources/" + std::string(aPath) + ".yaml"), 0, "",
                         "[ObjectFactory] Creating the object template `" + std::string(aPath) +
                             "` failed: no template is stored under that resource path"});
    return nullptr;
  }
  return &e.Instantiate(*tmpl, aParent, false);
}

void TransformExtension::ActivateAll(engine::Transform& aTransform) {
  for (int i = 0; i < aTransform.ChildCount(); ++i) {
    engine::SceneObject& child = aTransform.GetChild(i)->Owner();
    if (!child.IsActiveSelf()) child.SetActive(true);
  }
}

}  // namespace Korvane
