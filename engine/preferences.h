#pragma once

#include <QString>

namespace engine {

// The application's small key-value store (remembered user name, sound switches, ...), kept
// as an INI file in the application's config folder. Every value keeps its type: reading a
// key as another type than it was written with gives the default. Keys and values are any
// Unicode text and come back exactly. Changes reach the disk on save(), when the file is
// switched, and when the application ends.
class Preferences {
public:
    Preferences() = delete;

    static int getInt(const QString& key, int defaultValue = 0);
    static float getFloat(const QString& key, float defaultValue = 0.0f);
    static QString getString(const QString& key, const QString& defaultValue = {});

    // An empty key is refused (logged, nothing stored).
    static void setInt(const QString& key, int value);
    static void setFloat(const QString& key, float value);
    static void setString(const QString& key, const QString& value);

    static bool hasKey(const QString& key);
    static void deleteKey(const QString& key);
    static void deleteAll();
    // Writes pending changes; false when the file cannot be written.
    static bool save();

    // Switches to another file (tests use a temporary folder); empty goes back to the default.
    static void useFile(const QString& path);
    static QString fileName();
};

} // namespace engine
