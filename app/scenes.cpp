#include "app/scenes.h"

#include "engine/engine.h"
#include "engine/layout.h"

namespace app {

namespace {
// Until the shell exists, the first scene says what the client is and where it connects.
void buildMainPlaceholder(engine::Node& root, const QString& server)
{
    engine::Layout screen(&root, "Main");
    screen.stretch().rect(QColor(18, 40, 32)).inside([&](engine::Layout& s) {
        s.add("Title").pos(0, 120).size(1200, 120).text("<b>Cổng game bài</b>", 72, QColor(240, 200, 80));
        s.add("Subtitle").pos(0, 20).size(1200, 60).text("Đang khởi động...", 32);
        s.add("Server").pos(0, -80).size(1400, 50).plainText("Máy chủ: " + server, 24, QColor(180, 220, 200));
    });
}
} // namespace

void registerScenes(engine::Engine& engine, const QString& serverAddress)
{
    engine.scenes().registerScene("Main", [serverAddress](engine::Node& root) { buildMainPlaceholder(root, serverAddress); });
}

} // namespace app
