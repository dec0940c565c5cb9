#include "games/table/processing_request.h"

#include "core/net/server_connection.h"
#include "core/net/shell_port.h"

#include <memory>

namespace games::table {

namespace {
int s_waiting = 0;

// Up while it lives or until hidden; the last one down takes the spinner away.
class Spinner {
public:
    Spinner()
    {
        if (s_waiting++ == 0)
            if (net::ShellPort* shell = net::shellPort())
                shell->showProcessing(true);
    }
    ~Spinner() { hide(); }
    Spinner(const Spinner&) = delete;
    Spinner& operator=(const Spinner&) = delete;

    void hide()
    {
        if (!m_up)
            return;
        m_up = false;
        if (--s_waiting == 0)
            if (net::ShellPort* shell = net::shellPort())
                shell->showProcessing(false);
    }

private:
    bool m_up = true;
};
} // namespace

void requestWithProcessing(net::ServerConnection& connection, const QByteArray& frame, net::PacketHandler onReply,
                           net::RequestOptions options)
{
    // Held by both handlers: when neither can run any more (the owner gone), the spinner goes too.
    auto spinner = std::make_shared<Spinner>();
    options.onError = [spinner, onError = std::move(options.onError)](const QString& text) {
        spinner->hide();
        if (onError)
            onError(text);
    };
    connection.request(
        frame,
        [spinner, onReply = std::move(onReply)](protocol::InPacket& reply) {
            spinner->hide();
            if (onReply)
                onReply(reply);
        },
        std::move(options));
}

int processingRequests()
{
    return s_waiting;
}

} // namespace games::table
