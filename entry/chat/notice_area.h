#pragma once

namespace engine {
class Node;
}

namespace entry {

class LoadingControl;

// The shell's notices and player panels: the event panel, the own profile frame, the
// player-info pop-up with its report form, the jackpot banner over them all, and their
// controllers (EventPanel, PlayerInfoPopup, ReportForm, InviteSender, NoticeBanner) on the
// shell. Fills the shell's slots 13 to 16, texts 9 and 13, button 0 and the sliding areas.
void buildNoticeArea(engine::Node& overlay, LoadingControl& shell);

} // namespace entry
