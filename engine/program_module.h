#pragma once

#include <QFunctionPointer>
#include <QString>
#include <functional>
#include <mutex>

namespace engine {

// A part of this program built as a library of its own and loaded the first time it is needed,
// so the libraries under it stay out of start-up. It is looked for beside the program, then in
// the build folder; a file set with useFile replaces that search. The library exports, with C
// linkage, one entry point that takes the interface version and returns the module's factory
// (alive as long as the process), or null when built for another version.
class ProgramModule {
public:
    struct Facts {
        const char* fileName;    // "libportal_web.so"
        const char* buildFolder; // where the build puts it, or null
        const char* entryName;   // the exported entry point
        const char* kind;        // "web", "audio": for the reasons given
    };

    explicit ProgramModule(Facts facts) : m_facts(facts) {}

    // The factory, loading the module on the first call (from any thread). Null, with the
    // reason in `error`, when it cannot be found or loaded; the reason is not looked for again.
    template <class Factory>
    Factory* factory(int interfaceVersion, QString* error)
    {
        return static_cast<Factory*>(load(
            [interfaceVersion](QFunctionPointer entry) -> void* {
                return reinterpret_cast<Factory* (*)(int)>(entry)(interfaceVersion);
            },
            error));
    }

    // A non-empty path replaces the search (tests point it at a missing file); empty restores
    // it. Either forgets an earlier failure.
    void useFile(const QString& path);

private:
    void* load(const std::function<void*(QFunctionPointer)>& callEntry, QString* error);
    void* tryLoad(const std::function<void*(QFunctionPointer)>& callEntry);

    const Facts m_facts;
    std::mutex m_lock;
    QString m_explicitPath;
    bool m_tried = false;
    void* m_factory = nullptr;
    QString m_error;
};

} // namespace engine
