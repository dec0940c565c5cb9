/*
 * Gives scenes a component whose table operations all have empty bodies, so calling one changes
 * nothing and leaves no state behind.
 */
#pragma once

#include "engine/component.h"

#include <cstdint>

namespace games {

// The names of the table operations, all doing nothing. No controller derives from it; a
// scene may carry it.
class AbstractTable : public engine::Component {
public:
    // None of these methods is declared virtual here: a method of the same name in a derived class
    // would hide this one, and a call through an AbstractTable pointer would still run the empty
    // body.
    void createHandlers() {}
    void setTurn() {}
    void reqQuitSuccess() {}
    void shouldShowPlayerStatusOnGameOver() {}
    void updateTableAttrs() {}
    void sortPlayer() {}
    void fillPlayerProfileContextButton() {}
    void updateMatchPosition() {}
    void hideCountdown() {}
    void showMatchResult() {}
    void loadStateData() {}
    void _createHandlers() {}
    void updatePlayer() {}
    void showButtonGroup() {}
    void setMySlotId() {}
    void loadBoardData() {}
    void enterState() {}
    void fillBoardState() {}
    void destroyHandlers() {}
    void applyStateButtonStyle() {}
    void setOwner() {}
    // Returns void like the other getters here, so a caller gets no slot from it; the argument is
    // unnamed because it is ignored.
    void getSlot(std::int32_t) {}
    void handleBalanceChange() {}
    void fireStateCommand() {}
    void matchFinished() {}
    void showCountdown() {}
    void getSlotByPlayerId() {}
    void getSlotByNickName() {}
    void getSlotAs() {}
    void handleInvitation() {}
    void currentPlayerIsTableOwner() {}
    void createChangeModeButton() {}
    void removeAllPlayers() {}
    void loadPlayerMatchPoint() {}
    void createStateButton() {}
    void setStatus() {}
    void changeClientMode() {}
    void loadTableData() {}
    void matchStarted() {}
    void updateSlotPosition() {}
};

} // namespace games
