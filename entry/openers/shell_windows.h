#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace engine {
class Node;
}

namespace entry {

class LoadingControl;

// The windows and panels of the areas above the shell (the pop-up mini games, the recharge
// and settings panels) live in the shell's overlay, yet the shell never knows those areas:
// each registers a builder at start-up, and every shell that is made runs the builders,
// which add their nodes under the layer given and fill the shell's slots.
class ShellWindows {
public:
    enum class Layer {
        // The mini-game windows, under every dialog; the openers bring one to the front.
        MiniGames,
        // Full panels of other areas (recharge, settings).
        Panels,
    };
    using Builder = std::function<void(engine::Node& layer, LoadingControl& shell)>;

    ShellWindows() = delete;

    // A builder of the same name is replaced.
    static void add(const QString& name, Layer layer, Builder builder);
    static void remove(const QString& name);
    static QStringList names();
    // Runs the builders of one layer, in the order they were added.
    static void build(Layer layer, engine::Node& parent, LoadingControl& shell);
};

} // namespace entry
