#include "content/Content.h"

#include "content/demo/DemoScene.h"
#include "platform/engine/Engine.h"

namespace content {

void registerContent(engine::Engine& engine) {
    engine.scenes().add(0, "Demo", buildDemoScene);
}

} // namespace content
