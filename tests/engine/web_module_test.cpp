// The web module seen from the engine: programs never link the browser library, and a module
// that is missing or is not ours makes a web view fail through its own error path.
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/web/web_module.h"
#include "engine/web/web_runtime.h"
#include "engine/web/web_view.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLibraryInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

namespace engine {
namespace {

// Looks for the name in the list of files mapped into this process, which Linux keeps under /proc.
// It is a substring match, so a path with a version suffix such as ".so.6" is found by the bare
// library name.
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// A Qt message handler is a plain function with no room for captured state, so the kept warnings
// and the handler to go back to live in globals.
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void keepWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
    else if (g_previous)
        g_previous(type, context, message);
}

TEST(WebModuleTest, TheProgramDoesNotLinkTheBrowser)
{
    EXPECT_FALSE(mapped("libQt6WebEngineCore"));
    EXPECT_FALSE(mapped("libportal_web"));
}

TEST(WebModuleTest, AModuleThatCannotBeLoadedFailsTheViewCleanly)
{
    // The cases expect reasons that come from the module, so the test is skipped where the runtime
    // itself gives a reason not to start.
    if (const QString why = webruntime::whyCannotStart(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notALibrary = dir.filePath(QStringLiteral("libportal_web.so"));
    {
        // The inner block closes the file, so the text is on disk before anything tries to load
        // it.
        QFile file(notALibrary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a library");
    }
    // The reason is a fragment that must turn up in three places: the view's failure callback, the
    // logged warning and the error from the factory.
    struct Case {
        const char* name;
        QString path;
        const char* reason;
    };
    // Each row gets one step further than the last: no file at the path, a file that is not a
    // library, and a real library that lacks the expected entry.
    const QList<Case> cases = {
        {"missing", dir.filePath(QStringLiteral("gone/libportal_web.so")), "not installed"},
        {"not a library", notALibrary, "cannot load"},
        {"a library without our entry", QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6",
         "not a web module"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        webmodule::useModuleFile(c.path);
        g_warnings.clear();
        g_previous = qInstallMessageHandler(keepWarning);

        Engine engine;
        Node* node = engine.root().createChild(QStringLiteral("Page"));
        node->setSize(400, 300);
        auto* view = node->addComponent<WebView>();
        view->setPolicy(WebPolicy({QStringLiteral("example.com")}));
        QStringList failures;
        view->setOnFailed([&](const QString& reason) { failures.append(reason); });

        EXPECT_FALSE(view->load(QUrl(QStringLiteral("https://example.com/page"))));
        EXPECT_FALSE(view->launch()); // and again, without a second try at the module
        // The old handler goes back before the first check that can leave the test early, so a
        // failed assertion does not leave keepWarning installed.
        qInstallMessageHandler(g_previous);

        EXPECT_FALSE(view->isStarted());
        EXPECT_FALSE(view->isVisibleNow());
        EXPECT_TRUE(view->url().isEmpty());
        // Two failed starts must give one report. This has to be an ASSERT, because first() below
        // needs a non-empty list.
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures.first().contains(QLatin1String(c.reason))) << failures.first().toStdString();
        const bool warned = std::any_of(g_warnings.begin(), g_warnings.end(),
                                        [&](const QString& w) { return w.contains(QLatin1String(c.reason)); });
        EXPECT_TRUE(warned) << g_warnings.join('\n').toStdString();
        QString error;
        EXPECT_EQ(webmodule::factory(&error), nullptr);
        EXPECT_TRUE(error.contains(QLatin1String(c.reason)));
    }
    // The path is set through a free function and not on the engine, so the last case's file would
    // otherwise stay set after this test.
    webmodule::useModuleFile({});
    EXPECT_FALSE(mapped("libQt6WebEngineCore"));
}

} // namespace
} // namespace engine
