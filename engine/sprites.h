#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

namespace engine {

// Pictures by name. A name is looked up as a file (png, jpg, svg) in the search folders, then
// handed to a registered painter (procedural art such as cards); a picture that is still missing
// is drawn as a clearly marked placeholder with its name, so every screen stays readable.
class Sprites {
public:
    using Painter = std::function<void(QPainter&, const QRectF&, const QString& name)>;

    static void addSearchPath(const QString& folder);
    // Painters are tried by longest matching name prefix.
    static void registerPainter(const QString& prefix, Painter painter);
    // A picture made at run time (a downloaded avatar) under a name of its own; it comes
    // before files and painters and survives clearCache. The same name again replaces it.
    // False (and nothing stored) for an empty name or a null image.
    static bool addImage(const QString& name, const QImage& image);
    static bool has(const QString& name);
    // Changes whenever what `name` draws may have changed (a replaced picture, new folders or
    // painters): pictures made from it and kept elsewhere go by it.
    static quint64 generation(const QString& name);
    // Draws the picture stretched into `rect`: copied 1:1 when it lands on whole pixels at its
    // own size, smoothly scaled otherwise.
    static void draw(QPainter& painter, const QRectF& rect, const QString& name);
    static void drawPlaceholder(QPainter& painter, const QRectF& rect, const QString& name);
    static void clearCache();
};

} // namespace engine
