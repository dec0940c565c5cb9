// Headless pictures of the login form and of the registration form with an error shown, at
// the reference size, for a person to look at (/tmp/forms_login.png, /tmp/forms_register_error.png).
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "tests/entry/forms/forms_world.h"

#include <gtest/gtest.h>

#include <QImage>

namespace entry::test {
namespace {

// True when some pixel of the label's row is the error colour: the label is drawn, not hidden.
bool showsErrorColour(const QImage& shot, const engine::Text* label)
{
    const QRectF world = label->node()->worldTransform().mapRect(label->node()->rect());
    const QColor error = label->color();
    for (int y = int(960 - world.bottom()); y < int(960 - world.top()); ++y)
        for (int x = int(world.left()); x < int(world.right()); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - error.red()) < 30 && std::abs(c.green() - error.green()) < 30
                && std::abs(c.blue() - error.blue()) < 30)
                return true;
        }
    return false;
}

TEST(FormsScreenshotTest, LoginForm)
{
    FormsWorld world;
    world.forms().showLogPanel(true);
    world.step(0.4);
    world.layout().loginName->setText(QStringLiteral("nguoichoi01"));
    world.layout().loginPassword->setText(QStringLiteral("matkhau"));
    const QImage shot = engine::renderImage(world.engine());
    EXPECT_EQ(shot.size(), QSize(1706, 960));
    EXPECT_TRUE(shot.save(QStringLiteral("/tmp/forms_login.png")));
    EXPECT_FALSE(showsErrorColour(shot, world.layout().loginNameError));
}

TEST(FormsScreenshotTest, RegistrationFormWithAnError)
{
    FormsWorld world;
    world.forms().showRegPanel(true);
    world.step(0.4);
    world.layout().regName->setText(QStringLiteral("nguoichoi01"));
    world.layout().regPassword->setText(QStringLiteral("mậtkhẩu1"));
    world.layout().regRepeated->setText(QStringLiteral("mậtkhẩu1"));
    world.layout().regButton->invoke();
    world.step(0.1);
    const QImage shot = engine::renderImage(world.engine());
    EXPECT_TRUE(shot.save(QStringLiteral("/tmp/forms_register_error.png")));
    EXPECT_TRUE(showsErrorColour(shot, world.layout().regPasswordError));
}

} // namespace
} // namespace entry::test
