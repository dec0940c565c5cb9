/*
 * Gives each sound source its starting list of clip names, joining fixed names with numbered runs.
 * A name may stand in several lists, as "win" does for UI and Effect.
 */
#include "core/services/default_clips.h"

namespace services {

namespace {

// Counts from 1 up to and including last: "win_" with 3 gives win_1, win_2, win_3. A last below 1
// gives an empty list.
QStringList numbered(const QString& stem, int last)
{
    QStringList names;
    for (int i = 1; i <= last; ++i)
        names << stem + QString::number(i);
    return names;
}

} // namespace

QStringList defaultClips(SoundSource source)
{
    switch (source) {
    case SoundSource::UI:
        return QStringList{"button_click", "spin",        "set_turn",   "card_drop",    "card_start",
                           "bet",          "door_close",  "join_table", "lost",         "congratulations",
                           "start_match",  "phom_win",    "win",        "ready",        "raise",
                           "open_bowl",    "taxiu_shake", "sl7_click",  "sl7_miss",     "mnp_spin_auto"}
            + numbered("big_win_", 3);
    case SoundSource::Effect:
        return QStringList{"lost", "phom_win", "win", "missed", "CountDown"} + numbered("win_", 3)
            + numbered("win_line_", 5);
    case SoundSource::Background:
        return QStringList{"background"} + numbered("background_", 3);
    case SoundSource::Gameplay:
    case SoundSource::Parallax:
        return {}; // no screen plays through these yet
    }
    // Reached only by a value that matches no case, which then gets no clips.
    return {};
}

} // namespace services
