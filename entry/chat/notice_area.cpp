/*
 * Builds the notice and player panels under one stretched node, enters the shared ones in the
 * shell's registries and puts their controllers on the shell's own node. The layouts come first
 * because the controllers are constructed from them. The order of the layout calls also settles
 * which panel draws over which.
 */
#include "entry/chat/notice_area.h"

#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/chat/event_panel.h"
#include "entry/chat/invite_sender.h"
#include "entry/chat/notice_banner.h"
#include "entry/chat/player_info_popup.h"
#include "entry/chat/report_form.h"
#include "entry/shell.h"

namespace entry {

namespace {

// Slots of the shell's registries that this area fills.
enum Slot {
    // The numbers index four separate registries, so equal values do not clash: 13 is a panel in
    // loadingGojList and a text in ldTextList, and 0 is a button in ldBtns and an area in ldRtfs.
    OwnProfilePanel = 13,
    EventPanelSlot = 14,
    EventRowTemplate = 15,
    // Must stay equal to NoticeBanner::kQuietPanel, which looks this panel up to decide whether a
    // notice may show.
    NoNoticePanel = 16,
    EventBodyText = 9,
    NotifyAllText = 13,
    EventLinkButton = 0,
    EventDetailHalf = 0,
    EventListHalf = 1,
    NotifyAllTextRect = 2,
    NotifyAllBanner = 3,
};

void registerEventPanel(const EventLayout& l, LoadingControl& shell)
{
    shell.loadingGojList.set(EventPanelSlot, l.panel);
    shell.loadingGojList.set(EventRowTemplate, l.rowTemplate);
    shell.ldRtfs.set(EventDetailHalf, l.detailHalf);
    shell.ldRtfs.set(EventListHalf, l.listHalf);
    shell.ldBtns.set(EventLinkButton, l.linkButton);
    shell.ldTextList.set(EventBodyText, l.bodyText);
}

void registerBanner(const NoticeLayout& l, LoadingControl& shell)
{
    shell.ldRtfs.set(NotifyAllTextRect, l.textRect);
    shell.ldRtfs.set(NotifyAllBanner, l.banner);
    shell.ldTextList.set(NotifyAllText, l.text);
}

} // namespace

void buildNoticeArea(engine::Node& overlay, LoadingControl& shell)
{
    engine::Layout area(&overlay, QStringLiteral("Notices"));
    area.stretch();
    // In drawing order: the full panels, the backdrop and the pop-ups on it, the banner on top.
    engine::Node* ownProfile = buildOwnProfilePanel(area);
    shell.loadingGojList.set(OwnProfilePanel, ownProfile);
    // A frame for a screen that must not be covered by jackpot notices while it shows.
    engine::Layout quiet = area.add(QStringLiteral("NoNoticePanel"));
    quiet.stretch().active(false);
    shell.loadingGojList.set(NoNoticePanel, quiet);
    const EventLayout events = buildEventLayout(area);
    registerEventPanel(events, shell);
    PlayerInfoLayout info = buildPlayerInfoLayout(area);
    // The pop-up's layout does not build this panel itself. It has to be filled in before
    // PlayerInfoPopup gets the layout, since ShowPlayerInforPanel does nothing while it is null.
    info.ownProfilePanel = ownProfile;
    const ReportLayout report = buildReportLayout(area);
    const NoticeLayout banner = buildNoticeLayout(area);
    registerBanner(banner, shell);

    engine::Node* own = shell.node();
    // The form is created before the pop-up, which takes it as a constructor argument, and shares
    // the pop-up's backdrop and panel.
    auto* form = own->addComponent<ReportForm>(report, info.blackPanel, info.smallInfoPanel);
    own->addComponent<PlayerInfoPopup>(info, form);
    own->addComponent<InviteSender>();
    own->addComponent<EventPanel>(events, shell);
    own->addComponent<NoticeBanner>(banner, shell);
}

} // namespace entry
