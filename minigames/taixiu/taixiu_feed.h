#pragma once

#include "engine/component.h"
#include "minigames/taixiu/taixiu_messages.h"

#include <functional>
#include <map>

namespace minigames::taixiu {

// The one owner of Tài xỉu's lasting round handlers. It reads each round message whole into
// a value and hands it to every subscriber; the handlers stand while someone subscribes and
// go with the last one, so the window and the floating button never hand them to each other.
// It lives on the mini-game layer.
class TaiXiuFeed : public engine::Component {
public:
    using Subscriber = std::function<void(const RoundMessage&)>;
    using Token = int;

    static TaiXiuFeed* instance();

    // The subscriber is dropped when `owner` (if any) is destroyed, before it would run.
    Token subscribe(const engine::Object* owner, Subscriber subscriber);
    void unsubscribe(Token token);
    int subscriberCount() const { return int(m_subscribers.size()); }

    // Hands a message to the subscribers as a received one would be (the server's frames
    // come through here too).
    void deliver(const RoundMessage& message);

protected:
    void awake() override;
    void onDestroy() override;

private:
    struct Entry {
        bool hasOwner = false;
        std::weak_ptr<const void> alive;
        Subscriber subscriber;
    };
    void registerHandlers();
    void removeHandlers();

    std::map<Token, Entry> m_subscribers;
    Token m_next = 1;
    bool m_registered = false;
};

} // namespace minigames::taixiu
