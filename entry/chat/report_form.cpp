/*
 * Fills one shared panel for three jobs and sends what was typed. openReportPanel turns its two
 * flags into a mode, sets captions and recipient from that mode's texts, and ties the player and
 * mode to the Send button. A click runs submitReportForm, which checks the text and writes a
 * request whose fields depend on the mode; the reply reaches onSent, which closes the form. The
 * layout's pointers are used without null checks, so the layout must be completely built before
 * the form awakes, while backdrop and info panel are held weakly and may disappear first.
 */
#include "entry/chat/report_form.h"

#include "core/protocol/out_packet.h"
#include "core/services/shell_dialogs.h"
#include "core/services/text_utils.h"
#include "engine/node.h"
#include "engine/panel_pop.h"
#include "engine/single_live.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "entry/chat/notice_request.h"
#include "entry/loading_ui_panel.h"

namespace entry {

namespace {

engine::SingleLive<ReportForm, engine::Newcomer::LivesUnregistered> s_live;

// Limits the recipient's name on screen only; the request carries the full name.
constexpr int kRecipientLength = 15;
const QString kAdmin = QStringLiteral("ADMIN");
const QString kFeedbackThanks = QStringLiteral(
    "Góp ý của bạn đã được gửi đến BQT. Cảm ơn bạn rất nhiều, chúc bạn có những phút giây vui vẻ!");

} // namespace

ReportForm::ReportForm(const ReportLayout& layout, engine::Node* backdrop, engine::Node* infoPanel)
    : m_layout(layout), m_backdrop(backdrop), m_infoPanel(infoPanel)
{
}

ReportForm* ReportForm::instance()
{
    return s_live.get();
}

void ReportForm::awake()
{
    s_live.claim(this);
    // Close gets its one handler here, for the form's whole life; Send gets a fresh one at each
    // opening, since its player and mode change.
    m_layout.report_btnList[ReportLayout::Close]->addOnClick([this] { closeReportPanel(); });
}

void ReportForm::onDestroy()
{
    s_live.release(this);
}

const ReportForm::ModeTexts& ReportForm::textsOf(Mode mode)
{
    // Function statics are built once and outlive every form, so callers may hold the returned
    // reference.
    static const ModeTexts report{QStringLiteral("Gửi tố cáo"), QStringLiteral("Tên tài khoản:"),
                                  QStringLiteral("Vui lòng nhập lý do"), QStringLiteral("REPORT_ABUSE")};
    static const ModeTexts message{QStringLiteral("Gửi tin nhắn"), QStringLiteral("Người nhận"),
                                   QStringLiteral("Vui lòng nhập tin nhắn"), QStringLiteral("PM.CREATE")};
    static const ModeTexts feedback{QStringLiteral("Gửi góp ý"), QStringLiteral("Người nhận"),
                                    QStringLiteral("Vui lòng nhập góp ý của bạn."), QStringLiteral("FEEDBACK")};
    switch (mode) {
    case Mode::Report:
        return report;
    case Mode::Message:
        return message;
    case Mode::Feedback:
        break;
    }
    return feedback;
}

void ReportForm::openReportPanel(std::int64_t playerId, const QString& playerName, bool report, bool feedback)
{
    // Feedback outranks report: with both flags set the form opens for feedback, and with neither
    // it opens for a private message.
    const Mode mode = feedback ? Mode::Feedback : report ? Mode::Report : Mode::Message;
    const ModeTexts& texts = textsOf(mode);
    if (engine::Node* backdrop = m_backdrop.get())
        backdrop->setActive(true);
    engine::Button* send = m_layout.report_btnList[ReportLayout::Send];
    send->setCaption(texts.sendCaption);
    m_layout.reportPanel_textList[ReportLayout::RecipientCaption]->setText(texts.recipientCaption);
    m_layout.reportPanel_textList[ReportLayout::Recipient]->setText(
        mode == Mode::Feedback ? kAdmin : Utils::CutText(playerName, kRecipientLength));
    // Id and name are taken together now: a pop-up opened meanwhile for someone else does not
    // change whom this form reports.
    send->clearOnClick();
    // Clearing first keeps a single handler on the button; otherwise a second opening would make
    // one click send twice, once for the earlier player.
    send->addOnClick([this, playerId, playerName, mode] { submitReportForm(playerId, playerName, mode); });
    engine::panel::popIn(m_layout.reportPanel);
}

void ReportForm::submitReportForm(std::int64_t playerId, const QString& playerName, Mode mode)
{
    const QString text = m_layout.reportPanelIpf->text();
    const ModeTexts& texts = textsOf(mode);
    // Only a zero-length text is refused, and the form stays open for another try. Spaces alone
    // count as text.
    if (text.isEmpty()) {
        Utils::ShowError(texts.emptyText);
        return;
    }
    LoadingUIPanel::Show();
    // The writer captures locals by reference, so it may run only while this call lasts. The reply
    // handler comes later and therefore copies the mode.
    sendNoticeRequest(
        texts.command,
        [&](protocol::OutPacket& request) {
            // The mode decides the fields and their order: a report is id, name, text; a message
            // is name, text; feedback is text alone.
            if (mode == Mode::Report)
                request.WriteLong(playerId);
            if (mode != Mode::Feedback)
                request.WriteAsciiString(playerName);
            request.WriteString(text);
        },
        [this, mode](protocol::InPacket&) { onSent(mode); }, {.owner = this});
}

void ReportForm::onSent(Mode mode)
{
    closeReportPanel();
    LoadingUIPanel::Hide();
    if (mode == Mode::Feedback)
        Utils::ShowError(kFeedbackThanks);
}

void ReportForm::closeReportPanel()
{
    engine::Node* panel = m_layout.reportPanel;
    // Ends an opening still under way, so that two tweens do not pull at the panel's scale
    // together.
    engine::tween::kill(panel);
    // The form may be destroyed during the 0.1 seconds of shrinking, so the callback holds a weak
    // handle and does nothing once the form is gone.
    engine::Weak<ReportForm> self(this);
    engine::tween::scale(panel, 0.0, kCloseSeconds).onComplete([self] {
        ReportForm* form = self.get();
        if (!form)
            return;
        // Hidden rather than left at scale 0: an invisible input must not keep taking keys.
        form->m_layout.reportPanel->setActive(false);
        if (engine::Node* info = form->m_infoPanel.get())
            info->setActive(false);
        if (engine::Node* backdrop = form->m_backdrop.get())
            backdrop->setActive(false);
    });
}

} // namespace entry
