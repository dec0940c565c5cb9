#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/script_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

using namespace engine;

namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    Engine engine;
    int clicks = 0;
    InputField* field = nullptr;
    std::optional<ScriptRunner::Result> result;

    void SetUp() override
    {
        Layout panel(&engine.root(), "Panel");
        panel.size(600, 400).rect(Qt::darkGray).inside([this](Layout& p) {
            p.add("Ok").pos(0, -100).size(200, 60).rect(Qt::green).component<Button>()->addOnClick([this] { ++clicks; });
            field = p.add("Name").pos(0, 50).size(300, 50).component<InputField>();
        });
    }

    void run(const QString& text, int frames = 40)
    {
        QStringList lines;
        QString error;
        ASSERT_TRUE(ScriptRunner::parse(text, &lines, &error)) << error.toStdString();
        auto* runner = engine.root().createChild("Runner")->addComponent<ScriptRunner>();
        runner->setScript(lines);
        runner->setFinished([this](const ScriptRunner::Result& r) { result = r; });
        for (int i = 0; i < frames && !result; ++i)
            engine.step(0.05);
    }
};

TEST_F(ScriptRunnerTest, ClicksTypesWaitsAndSavesScreens)
{
    QTemporaryDir dir;
    const QString shot = dir.filePath("shot.png");
    run("# a comment\nclick Panel/Ok\ntype Panel/Name Lan Anh\nwait 0.5\nkey Backspace\nscreenshot " + shot + "\nquit\nclick Panel/Ok\n");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error.toStdString();
    EXPECT_EQ(clicks, 1); // nothing after quit
    EXPECT_EQ(field->text(), "Lan An"); // typed, then one Backspace
    EXPECT_EQ(QImage(shot).size(), QSize(1706, 960));
}

TEST_F(ScriptRunnerTest, WaitHoldsTheNextActionOnTheFrameClock)
{
    QStringList lines;
    QString error;
    ASSERT_TRUE(ScriptRunner::parse("wait 1\nclick Panel/Ok", &lines, &error));
    auto* runner = engine.root().createChild("Runner")->addComponent<ScriptRunner>();
    runner->setScript(lines);
    for (int i = 0; i < 19; ++i)
        engine.step(0.05);
    EXPECT_EQ(clicks, 0);
    engine.step(0.05);
    engine.step(0.05);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerTest, ErrorsNameTheLine)
{
    struct Case {
        const char* script;
        const char* fragment;
    };
    const Case cases[] = {
        {"click Panel/Missing", "no node at this path"},
        {"wait soon", "a wait needs a number"},
        {"key NoSuchKey", "unknown key"},
    };
    for (const Case& c : cases) {
        result.reset();
        run(c.script);
        ASSERT_TRUE(result) << c.script;
        EXPECT_FALSE(result->ok);
        EXPECT_TRUE(result->error.contains(c.fragment)) << result->error.toStdString();
        EXPECT_TRUE(result->error.contains(QString::fromUtf8(c.script))) << result->error.toStdString();
    }
    QStringList lines;
    QString error;
    EXPECT_FALSE(ScriptRunner::parse("jump Panel", &lines, &error));
    EXPECT_TRUE(error.contains("line 1"));
}

} // namespace
