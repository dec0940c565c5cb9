#pragma once

#include "engine/component.h"
#include "engine/routine.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace net {
class HttpFetch;
}

namespace lobby {

class GameEntry;

// The lobby's version file: the sizes and versions of the content games' bundles. Read once
// when the lobby starts; its entries go to the lobby's game entry, and a stored bundle older
// than the file's version is deleted so that it is downloaded again.
class VersionFile : public engine::Component {
public:
    VersionFile();
    ~VersionFile() override;

    static constexpr std::int64_t kMaxBytes = 64 * 1024;

    struct Entry {
        QString key; // the content game's key ("chest")
        int version = 0;
        std::int64_t size = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Entries separated by ","; one naming a content game of the catalog ("Chest") splits at
    // "|" into fields whose second is the version and third the size in bytes (trimmed decimal
    // integers, neither negative). Entries naming no content game are ignored; malformed ones
    // are logged and skipped.
    static std::vector<Entry> parse(const QString& text);
    // Hands every entry to `games`; drops a stored bundle whose stored version is lower and
    // answers the keys of the bundles dropped.
    static QStringList apply(const std::vector<Entry>& entries, GameEntry& games);

protected:
    void start() override;

private:
    engine::Routine fetchRoutine(QString address);

    std::unique_ptr<net::HttpFetch> m_fetch;
};

} // namespace lobby
