#pragma once

#include <QString>
#include <QStringList>
#include <mutex>
#include <string>

namespace testsupport {

// Collects every log line (the connection's traffic log included) while it lives; only
// warnings and worse go on to the console. One at a time.
class LogCatcher {
public:
    LogCatcher();
    ~LogCatcher();
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

    bool contains(const QString& fragment) const { return count(fragment) > 0; }
    int count(const QString& fragment) const;
    void add(const QString& line);
    // Everything caught, for failure messages.
    std::string text() const;

private:
    mutable std::mutex m_lock;
    QStringList m_lines;
};

} // namespace testsupport
