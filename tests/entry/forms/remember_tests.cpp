// The remembered credentials: the name and the choice in the preference file, the password only
// in the protected storage, and the login form filled from them.
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "entry/forms/remembered_login.h"
#include "tests/entry/forms/forms_world.h"

#include <gtest/gtest.h>

#include <QFile>

namespace entry::test {
namespace {

// Returns empty bytes when the file can't be opened, so a test that looks for the absence of a
// text must first make sure that there was something to read.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Saves, waits for the storage, opens the login form and waits for it to be filled.
void saveAndOpen(FormsWorld& world, const QString& user, const QString& password, bool remember)
{
    bool saved = false;
    RememberedLogin::save(user, password, remember, [&saved](bool) { saved = true; });
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper: the
    // calling test goes on.
    ASSERT_TRUE(world.stepUntil([&] { return saved; }));
    // Written before the form opens, so it counts as left-over text that the fill may replace and
    // not as typing. It is also the marker for the wait below, which ends once the name differs
    // from it.
    world.layout().loginName->setText(QStringLiteral("stale"));
    world.forms().showLogPanel(true);
    ASSERT_TRUE(world.stepUntil([&] { return world.layout().loginName->text() != u"stale"; }));
}

// Saves a login, opens the form and compares three places: the widgets, the credential store and
// the preference file on disk. The name is kept in both cases, the password only when the toggle
// was on.
TEST(FormsRememberTest, RoundTripKeepsThePasswordOutOfThePreferenceFile)
{
    struct Case {
        const char* name;
        QString user;
        QString password;
        bool remember;
        QString shownPassword;
    };
    const QString secret = QStringLiteral("Secret-Pass_42");
    for (const Case& c : {Case{"remembered", QStringLiteral("Người Chơi"), secret, true, secret},
                          Case{"not remembered", QStringLiteral("player2"), secret, false, QString()}}) {
        SCOPED_TRACE(c.name);
        FormsWorld world;
        saveAndOpen(world, c.user, c.password, c.remember);

        const FormsLayout& l = world.layout();
        EXPECT_EQ(l.loginName->text(), c.user);
        EXPECT_EQ(l.loginPassword->text(), c.shownPassword);
        EXPECT_EQ(l.rememberToggle->isOn(), c.remember);
        // Without remembering, the store must hold no entry at all, which is not the same as an
        // empty password.
        EXPECT_EQ(world.credentials().peek(QStringLiteral("pass")),
                  c.remember ? std::optional<QString>(secret) : std::nullopt);

        EXPECT_EQ(engine::Preferences::getString(QStringLiteral("user")), c.user);
        // The choice is stored as the text "true" or "false", not as a boolean.
        EXPECT_EQ(engine::Preferences::getString(QStringLiteral("rememberPass")), c.remember ? u"true" : u"false");
        EXPECT_FALSE(engine::Preferences::hasKey(QStringLiteral("pass")));
        // Writes the preferences out first, so the bytes read next are the current ones.
        ASSERT_TRUE(engine::Preferences::save());
        const QByteArray bytes = fileBytes(world.prefsFile());
        // Guards the two checks below, which would pass on an empty or unreadable file.
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << bytes.toStdString();
        // A shorter search as well: if the file escaped or cut the password after its first word,
        // the full text would not be found.
        EXPECT_FALSE(bytes.contains("Secret")) << bytes.toStdString();
    }
}

TEST(FormsRememberTest, NothingRememberedFillsEmptyWithTheToggleOn)
{
    FormsWorld world;
    const FormsLayout& l = world.layout();
    // Toggle and fields start out as the opposite of what is expected, so untouched widgets can't
    // pass.
    l.rememberToggle->setIsOn(false);
    l.loginName->setText(QStringLiteral("stale"));
    l.loginPassword->setText(QStringLiteral("stale"));
    world.forms().showLogPanel(true);
    // Only the name is awaited; the password and the toggle are read right after it, so one fill
    // must set all three together.
    ASSERT_TRUE(world.stepUntil([&] { return l.loginName->text().isEmpty(); }));
    EXPECT_TRUE(l.loginPassword->text().isEmpty());
    EXPECT_TRUE(l.rememberToggle->isOn());
}

// "rememberPass" missing counts as remembering; the stored values are shown either way.
TEST(FormsRememberTest, MissingChoiceCountsAsRemembering)
{
    FormsWorld world;
    // Written directly and not through RememberedLogin::save, which would store "rememberPass"
    // too.
    engine::Preferences::setString(QStringLiteral("user"), QStringLiteral("player3"));
    bool written = false;
    world.credentials().write(QStringLiteral("pass"), QStringLiteral("kept-pass"), [&](bool) { written = true; });
    ASSERT_TRUE(world.stepUntil([&] { return written; }));
    world.forms().showLogPanel(true);
    const FormsLayout& l = world.layout();
    ASSERT_TRUE(world.stepUntil([&] { return l.loginName->text() == u"player3"; }));
    EXPECT_EQ(l.loginPassword->text(), QStringLiteral("kept-pass"));
    EXPECT_TRUE(l.rememberToggle->isOn());
}

// A password an earlier build kept in plain text is shown, moved and erased from the file.
TEST(FormsRememberTest, PlainPasswordFromAnEarlierBuildMovesToTheProtectedStorage)
{
    FormsWorld world;
    engine::Preferences::setString(QStringLiteral("user"), QStringLiteral("player4"));
    engine::Preferences::setString(QStringLiteral("pass"), QStringLiteral("old-plain-pass"));
    ASSERT_TRUE(engine::Preferences::save());
    // Proves that the password really was in the file, so its absence at the end means it was
    // erased.
    ASSERT_TRUE(fileBytes(world.prefsFile()).contains("old-plain-pass"));

    world.forms().showLogPanel(true);
    const FormsLayout& l = world.layout();
    ASSERT_TRUE(world.stepUntil([&] { return l.loginName->text() == u"player4"; }));
    EXPECT_EQ(l.loginPassword->text(), QStringLiteral("old-plain-pass"));
    // Read as soon as the name shows: the move to the store must be done by the time the form is
    // filled.
    EXPECT_EQ(world.credentials().peek(QStringLiteral("pass")), QStringLiteral("old-plain-pass"));
    EXPECT_FALSE(engine::Preferences::hasKey(QStringLiteral("pass")));
    // The test doesn't save the preferences after opening the form, so the opening itself has to
    // write the file without the password.
    EXPECT_FALSE(fileBytes(world.prefsFile()).contains("old-plain-pass"));
}

// A device without reachable storage keeps no password and still fills the name.
TEST(FormsRememberTest, UnreachableStorageRemembersOnlyTheName)
{
    FormsWorld world;
    world.credentials().setAvailable(false);
    // Starts as true, so the false expected below can only come from the callback.
    bool ok = true;
    bool saved = false;
    RememberedLogin::save(QStringLiteral("player5"), QStringLiteral("secret5"), true, [&](bool result) {
        ok = result;
        saved = true;
    });
    ASSERT_TRUE(world.stepUntil([&] { return saved; }));
    EXPECT_FALSE(ok);
    world.forms().showLogPanel(true);
    const FormsLayout& l = world.layout();
    ASSERT_TRUE(world.stepUntil([&] { return l.loginName->text() == u"player5"; }));
    EXPECT_TRUE(l.loginPassword->text().isEmpty());
    // A failed write to the store must not fall back to the preference file.
    EXPECT_FALSE(engine::Preferences::hasKey(QStringLiteral("pass")));
}

// The protected storage answers a moment after the form opens; what the player typed in
// that moment stays, or a login could go to the remembered account instead.
TEST(FormsRememberTest, ALateAnswerKeepsWhatThePlayerTyped)
{
    // The three flags say what the player changes between the opening of the form and the
    // storage's answer. One change is enough to hold back the whole fill.
    const struct {
        const char* name;
        bool typeName;
        bool typePassword;
        bool untick;
    } cases[] = {
        {"name and password typed", true, true, false},
        {"only the name typed", true, false, false},
        {"only the password typed", false, true, false},
        {"only the toggle changed", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormsWorld world;
        bool saved = false;
        RememberedLogin::save(QStringLiteral("remembered"), QStringLiteral("kept-pass"), true,
                              [&saved](bool) { saved = true; });
        ASSERT_TRUE(world.stepUntil([&] { return saved; }));
        const FormsLayout& l = world.layout();
        // The fields are set before the opening and so form the state that later changes are
        // measured against.
        l.loginName->setText(QString());
        l.loginPassword->setText(QString());
        l.rememberToggle->setIsOn(true);
        world.forms().showLogPanel(true);
        // No step lies between the opening and these changes, so the answer can't have arrived
        // yet.
        if (c.typeName)
            l.loginName->setText(QStringLiteral("other"));
        if (c.typePassword)
            l.loginPassword->setText(QStringLiteral("other-pass"));
        if (c.untick)
            l.rememberToggle->setIsOn(false);
        // Two rounds, so that an answer needing more than one would also show its effect before
        // the checks.
        world.settle();
        world.settle();
        // With only the name typed, the password stays empty: filling in "kept-pass" would pair
        // the remembered password with the name "other".
        EXPECT_EQ(l.loginName->text(), c.typeName ? QStringLiteral("other") : QString());
        EXPECT_EQ(l.loginPassword->text(), c.typePassword ? QStringLiteral("other-pass") : QString());
        EXPECT_EQ(l.rememberToggle->isOn(), !c.untick);

        // Opened again without typing, the form is filled as usual.
        world.forms().showLogPanel(true);
        // Text typed during the last opening is now left over, so even "other" gives way to the
        // remembered name.
        ASSERT_TRUE(world.stepUntil([&] { return l.loginName->text() == u"remembered"; }));
        EXPECT_EQ(l.loginPassword->text(), QStringLiteral("kept-pass"));
        EXPECT_TRUE(l.rememberToggle->isOn());
    }
}

// Without a protected storage the toggle cannot keep its promise: the player is told while it
// is on, and the password is never written in clear instead.
TEST(FormsRememberTest, RememberingWithoutAStorageTellsThePlayer)
{
    // Runs the same steps with and without a storage. The notice should show exactly when the
    // toggle is on and the storage is out of reach, so with a storage it stays hidden throughout.
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available ? "storage" : "no storage");
        FormsWorld world;
        // Set before the form opens, so the opening already meets the storage in this state.
        world.credentials().setAvailable(available);
        const FormsLayout& l = world.layout();
        // Ends the test on a null notice, which the next line would dereference.
        ASSERT_NE(l.rememberNotice, nullptr);
        EXPECT_EQ(l.rememberNotice->text(), QStringLiteral("Không thể lưu mật khẩu trên máy này."));
        world.forms().showLogPanel(true);
        world.settle();
        world.settle();
        ASSERT_TRUE(l.rememberToggle->isOn()); // nothing saved yet: remembering is the default
        EXPECT_EQ(l.rememberNotice->node()->activeSelf(), !available);

        l.rememberToggle->setIsOn(false); // the player unticks
        world.settle();
        // Hidden in both runs: with the toggle off nothing is promised, whatever the storage can
        // do.
        EXPECT_FALSE(l.rememberNotice->node()->activeSelf());
        l.rememberToggle->setIsOn(true); // and ticks again
        world.settle();
        EXPECT_EQ(l.rememberNotice->node()->activeSelf(), !available);

        bool saved = false;
        RememberedLogin::save(QStringLiteral("player6"), QStringLiteral("clear-secret6"), true,
                              [&saved](bool) { saved = true; });
        ASSERT_TRUE(world.stepUntil([&] { return saved; }));
        // Forces the file to disk so that the search below sees what this save left in the
        // preferences.
        ASSERT_TRUE(engine::Preferences::save());
        EXPECT_FALSE(fileBytes(world.prefsFile()).contains("clear-secret6"));
        // With a storage the password must have arrived there; without one it is kept nowhere.
        EXPECT_EQ(world.credentials().contains(QStringLiteral("pass")), available);
    }
}

} // namespace
} // namespace entry::test
