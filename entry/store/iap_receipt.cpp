/*
 * Unpacks a store receipt layer by layer and stops at the first one that doesn't hold. The two
 * helpers do the checking: objectOf turns a text into a JSON object and textField takes a usable
 * string out of one, so each layer is a textField followed by an objectOf. Both answer with an
 * empty optional instead of an error, and parse turns that into a status and a reason through
 * fail.
 */
#include "entry/store/iap_receipt.h"

#include "core/protocol/out_packet.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <optional>

namespace entry {

namespace {

// A JSON object from a text, or nothing.
std::optional<QJsonObject> objectOf(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Text that parses can still be refused: "[1]" is valid JSON but holds an array, so isObject
    // is false.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// A text field that the wire format can carry, or nothing.
std::optional<QString> textField(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key gives an undefined value, which is not a string either. A number is refused,
    // not converted.
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    // The nested JSON texts pass through here too, so the length limit holds for them as well as
    // for the identifiers.
    if (text.isEmpty() || text.size() > protocol::OutPacket::kMaxCount)
        return std::nullopt;
    return text;
}

} // namespace

IapReceipt& IapReceipt::fail(Status status, const QString& problem)
{
    m_status = status;
    m_problem = problem;
    return *this;
}

IapReceipt IapReceipt::parse(const QString& text)
{
    IapReceipt r;
    const std::optional<QJsonObject> receipt = objectOf(text);
    if (!receipt)
        return r.fail(Status::Undecodable, QStringLiteral("the receipt is not a JSON object"));
    const std::optional<QString> transaction = textField(*receipt, "TransactionID");
    if (!transaction)
        return r.fail(Status::Incomplete, QStringLiteral("no usable TransactionID"));
    const std::optional<QString> payloadText = textField(*receipt, "Payload");
    const std::optional<QJsonObject> payload = payloadText ? objectOf(*payloadText) : std::nullopt;
    if (!payload)
        return r.fail(Status::Incomplete, QStringLiteral("no Payload object"));
    const std::optional<QString> purchaseText = textField(*payload, "json");
    const std::optional<QJsonObject> purchase = purchaseText ? objectOf(*purchaseText) : std::nullopt;
    if (!purchase)
        return r.fail(Status::Incomplete, QStringLiteral("no json object in the Payload"));
    const std::optional<QString> package = textField(*purchase, "packageName");
    const std::optional<QString> product = textField(*purchase, "productId");
    const std::optional<QString> token = textField(*purchase, "purchaseToken");
    // The identifiers are copied only after this last check, so a receipt that failed has all four
    // empty.
    if (!package || !product || !token)
        return r.fail(Status::Incomplete, QStringLiteral("packageName, productId or purchaseToken missing"));
    r.m_transactionId = *transaction;
    r.m_packageName = *package;
    r.m_productId = *product;
    r.m_purchaseToken = *token;
    r.m_status = Status::Ok;
    return r;
}

} // namespace entry
