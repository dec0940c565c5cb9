#pragma once

#include <QString>
#include <optional>

namespace entry {

// The error labels of the two forms, by their ldTextList slot.
namespace formlabel {
constexpr int kLoginName = 1;
constexpr int kLoginPassword = 2;
constexpr int kRegName = 3;
constexpr int kRegPassword = 4;
constexpr int kRegRepeated = 5;
constexpr int kRegMismatch = 6;
} // namespace formlabel

// One failed check: the label that shows it, the text written into it (empty: the label keeps
// its own text) and the identifier of its fade.
struct FormError {
    int label = 0;
    QString text;
    QString fadeId;
    friend bool operator==(const FormError&, const FormError&) = default;
};

// The checks of the login and the registration form, in order; the first failure, or
// nothing when the input may be sent. Names and passwords travel as one-byte texts of at most
// 255 characters, so letters outside ASCII (Vietnamese ones among them) are refused here
// rather than sent mangled.
std::optional<FormError> checkLogin(const QString& name, const QString& password);
std::optional<FormError> checkRegistration(const QString& name, const QString& password, const QString& repeated);

// Lengths as the player counts them: characters, not UTF-16 units.
int characterCount(const QString& text);

} // namespace entry
