#pragma once

#include <QByteArray>
#include <QString>

namespace engine::webruntime {

// Why the browser parts cannot start in this process (no widget application, no helper
// process installed), or empty when they can.
QString whyCannotStart();

// Once, before the first browser part is made: the browser's own sandbox cannot run as root,
// so then it is switched off (added to any flags already set).
void prepareFlags();

// `flags` with "--no-sandbox" added once.
QByteArray flagsWithNoSandbox(const QByteArray& flags);

} // namespace engine::webruntime
