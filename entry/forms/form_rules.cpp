/*
 * Validates login and registration input and returns the first failure as a label slot, a text and
 * a fade identifier. Both entry points finish one field, its own checks first and then wireCheck,
 * before they look at the next, so an error on a later field appears only once the earlier fields
 * pass. Nothing is kept between calls.
 */
#include "entry/forms/form_rules.h"

#include "core/protocol/out_packet.h"

namespace entry {

namespace {

constexpr int kMinLength = 6;
// Taken from the packet class so that form and wire share one limit. The messages below spell out
// 6 and 255 as text, so they have to change together with these two constants.
constexpr int kMaxLength = int(protocol::OutPacket::kMaxAsciiLength);

const QString kNameEmpty = QStringLiteral("Tên tài khoản không được để trống");
const QString kNameShort = QStringLiteral("Tên tài khoản phải dài tối thiểu 6 ký tự");
const QString kNameNotAscii = QStringLiteral("Tên tài khoản chỉ được dùng chữ không dấu, số và ký hiệu");
const QString kNameLong = QStringLiteral("Tên tài khoản dài tối đa 255 ký tự");
const QString kPassEmpty = QStringLiteral("Mật khẩu không được để trống");
const QString kPassShort = QStringLiteral("Mật khẩu phải dài tối thiểu 6 ký tự");
const QString kPassNotAscii = QStringLiteral("Mật khẩu chỉ được dùng chữ không dấu, số và ký hiệu");
const QString kPassLong = QStringLiteral("Mật khẩu dài tối đa 255 ký tự");

// The checks every sent text shares after its own: one-byte characters, at most 255.
std::optional<FormError> wireCheck(const QString& text, int label, const QString& notAscii, const QString& tooLong,
                                   const QString& fadeId)
{
    if (!protocol::OutPacket::IsAscii(text))
        return FormError{label, notAscii, fadeId};
    // Only ASCII text gets this far, so size() equals the number of characters: 255 pass, 256
    // fail.
    if (text.size() > kMaxLength)
        return FormError{label, tooLong, fadeId};
    return std::nullopt;
}

// Every check in the list is evaluated before the call, so list order alone picks the winner: an
// empty name is also shorter than 6, yet the empty message is returned because it stands first.
std::optional<FormError> firstOf(std::initializer_list<std::optional<FormError>> checks)
{
    for (const auto& check : checks)
        if (check)
            return check;
    return std::nullopt;
}

std::optional<FormError> when(bool failed, int label, const QString& text, const QString& fadeId)
{
    return failed ? std::optional<FormError>(FormError{label, text, fadeId}) : std::nullopt;
}

} // namespace

int characterCount(const QString& text)
{
    // UCS-4 has one element per code point, so an emoji stored as a surrogate pair counts as 1
    // where size() gives 2.
    return int(text.toUcs4().size());
}

std::optional<FormError> checkLogin(const QString& name, const QString& password)
{
    using namespace formlabel;
    const QString nameId = QStringLiteral("error_name");
    const QString passId = QStringLiteral("error_pass");
    // Login sets no minimum length, unlike registration: a one-letter name passes.
    if (name.isEmpty())
        return FormError{kLoginName, QString(), nameId};
    if (auto bad = wireCheck(name, kLoginName, kNameNotAscii, kNameLong, nameId))
        return bad;
    if (password.isEmpty())
        return FormError{kLoginPassword, QString(), passId};
    return wireCheck(password, kLoginPassword, kPassNotAscii, kPassLong, passId);
}

std::optional<FormError> checkRegistration(const QString& name, const QString& password, const QString& repeated)
{
    using namespace formlabel;
    const QString nameId = QStringLiteral("error_name_req");
    const QString passId = QStringLiteral("error_pass_req");
    const QString repeatId = QStringLiteral("error_pass_req_2");
    if (auto bad = firstOf({when(name.isEmpty(), kRegName, kNameEmpty, nameId),
                            when(characterCount(name) < kMinLength, kRegName, kNameShort, nameId)}))
        return bad;
    if (auto bad = wireCheck(name, kRegName, kNameNotAscii, kNameLong, nameId))
        return bad;
    if (auto bad = firstOf({when(password.isEmpty(), kRegPassword, kPassEmpty, passId),
                            when(characterCount(password) < kMinLength, kRegPassword, kPassShort, passId)}))
        return bad;
    if (auto bad = wireCheck(password, kRegPassword, kPassNotAscii, kPassLong, passId))
        return bad;
    if (auto bad = firstOf({when(repeated.isEmpty(), kRegRepeated, kPassEmpty, repeatId),
                            when(characterCount(repeated) < kMinLength, kRegRepeated, kPassShort, repeatId)}))
        return bad;
    // The repeated text needs no wireCheck: the password has already passed it, so a repeat that
    // is too long or not ASCII can't be equal and ends here as a mismatch.
    return when(repeated != password, kRegMismatch, QString(), QStringLiteral("error_wrong_pass"));
}

} // namespace entry
