#pragma once

#include <QString>

namespace entry {

// The identifiers the game server needs from a store receipt. The receipt is a JSON text;
// its "Payload" is a JSON text whose "json" is again a JSON text with the package name, the
// product and the purchase token. The receipt comes from outside: every layer is checked.
class IapReceipt {
public:
    enum class Status {
        Ok,
        // Not a JSON object at all (or empty).
        Undecodable,
        // A receipt, but without all that the server needs (another store's layout, say).
        Incomplete,
    };

    static IapReceipt parse(const QString& text);

    Status status() const { return m_status; }
    bool ok() const { return m_status == Status::Ok; }
    // Why it is not Ok, for the log (never the receipt itself).
    const QString& problem() const { return m_problem; }

    const QString& transactionId() const { return m_transactionId; }
    const QString& packageName() const { return m_packageName; }
    const QString& productId() const { return m_productId; }
    const QString& purchaseToken() const { return m_purchaseToken; }

private:
    IapReceipt& fail(Status status, const QString& problem);

    Status m_status = Status::Undecodable;
    QString m_problem;
    QString m_transactionId;
    QString m_packageName;
    QString m_productId;
    QString m_purchaseToken;
};

} // namespace entry
