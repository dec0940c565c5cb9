#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QTransform>

class QPainter;

namespace engine {

class Engine;
class Node;

// Draws the tree in sibling order (later siblings on top). `referenceToDevice` maps the y-down
// reference screen (1706 x 960) onto the painter's device.
void renderTree(const Node& root, QPainter& painter, const QTransform& referenceToDevice);

// The whole screen as a picture, at the reference size unless another is given.
QImage renderImage(Engine& engine, QSize size = {});
bool saveScreenshot(Engine& engine, const QString& path, QSize size = {});

// Scale and offset that fit the reference screen into `device` with letterboxing.
QTransform letterbox(QSize device);

} // namespace engine
