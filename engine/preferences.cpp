#include "engine/preferences.h"

#include "engine/log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <charconv>
#include <memory>
#include <optional>

namespace engine {

namespace {

// One INI group per type, so a key written as text is simply absent for getInt.
enum class Kind { Int, Float, Text };
constexpr std::array<const char*, 3> kGroups{"int", "float", "text"};

struct Store {
    QMutex mutex;
    QString path; // empty: the default file
    std::unique_ptr<QSettings> settings;
};

Store& store()
{
    static Store s;
    return s;
}

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/preferences.ini";
}

// Caller holds the mutex.
QSettings& settings()
{
    Store& s = store();
    if (!s.settings) {
        s.settings = std::make_unique<QSettings>(s.path.isEmpty() ? defaultPath() : s.path, QSettings::IniFormat);
        // Written on the way out, before Qt's own tear-down.
        static bool hooked = false;
        if (!hooked && QCoreApplication::instance()) {
            hooked = true;
            qAddPostRoutine([] {
                Store& st = store();
                QMutexLocker lock(&st.mutex);
                st.settings.reset();
                hooked = false;
            });
        }
    }
    return *s.settings;
}

// QSettings reads '/' and '\' as group separators and folds repeated ones; escaping them
// (and the escape character itself) keeps every key exactly as given.
QString storedKey(Kind kind, const QString& key)
{
    QString escaped;
    escaped.reserve(key.size());
    for (QChar c : key) {
        if (c == '%')
            escaped += "%25";
        else if (c == '/')
            escaped += "%2F";
        else if (c == '\\')
            escaped += "%5C";
        else
            escaped += c;
    }
    return QString::fromLatin1(kGroups[size_t(kind)]) + '/' + escaped;
}

// The stored text of `key` as `kind`, if there is one.
std::optional<QString> readText(Kind kind, const QString& key)
{
    if (key.isEmpty())
        return std::nullopt;
    QMutexLocker lock(&store().mutex);
    const QVariant v = settings().value(storedKey(kind, key));
    if (!v.isValid() || v.typeId() != QMetaType::QString)
        return std::nullopt; // absent, or hand-edited into something that is not one text
    return v.toString();
}

void write(Kind kind, const QString& key, const QString& text)
{
    if (key.isEmpty()) {
        qCWarning(lcEngine) << "engine: preferences: refusing an empty key";
        return;
    }
    QMutexLocker lock(&store().mutex);
    QSettings& s = settings();
    for (size_t k = 0; k < kGroups.size(); ++k)
        if (Kind(k) != kind)
            s.remove(storedKey(Kind(k), key));
    s.setValue(storedKey(kind, key), text);
}

} // namespace

int Preferences::getInt(const QString& key, int defaultValue)
{
    bool ok = false;
    const int v = readText(Kind::Int, key).value_or(QString()).toInt(&ok);
    return ok ? v : defaultValue;
}

float Preferences::getFloat(const QString& key, float defaultValue)
{
    const QByteArray bytes = readText(Kind::Float, key).value_or(QString()).toLatin1();
    if (bytes.isEmpty())
        return defaultValue;
    float v = 0;
    const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), v);
    return error == std::errc() && end == bytes.constData() + bytes.size() ? v : defaultValue;
}

QString Preferences::getString(const QString& key, const QString& defaultValue)
{
    return readText(Kind::Text, key).value_or(defaultValue);
}

void Preferences::setInt(const QString& key, int value)
{
    write(Kind::Int, key, QString::number(value));
}

void Preferences::setFloat(const QString& key, float value)
{
    // Shortest text that reads back as the same float.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    write(Kind::Float, key, error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString("0"));
}

void Preferences::setString(const QString& key, const QString& value)
{
    write(Kind::Text, key, value);
}

bool Preferences::hasKey(const QString& key)
{
    if (key.isEmpty())
        return false;
    QMutexLocker lock(&store().mutex);
    QSettings& s = settings();
    for (size_t k = 0; k < kGroups.size(); ++k)
        if (s.contains(storedKey(Kind(k), key)))
            return true;
    return false;
}

void Preferences::deleteKey(const QString& key)
{
    if (key.isEmpty())
        return;
    QMutexLocker lock(&store().mutex);
    QSettings& s = settings();
    for (size_t k = 0; k < kGroups.size(); ++k)
        s.remove(storedKey(Kind(k), key));
}

void Preferences::deleteAll()
{
    QMutexLocker lock(&store().mutex);
    settings().clear();
}

bool Preferences::save()
{
    QMutexLocker lock(&store().mutex);
    QSettings& s = settings();
    s.sync();
    if (s.status() != QSettings::NoError) {
        qCWarning(lcEngine) << "engine: preferences: cannot write" << s.fileName();
        return false;
    }
    return true;
}

void Preferences::useFile(const QString& path)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    s.settings.reset(); // writes what the old file still had pending
    s.path = path;
}

QString Preferences::fileName()
{
    QMutexLocker lock(&store().mutex);
    return settings().fileName();
}

} // namespace engine
