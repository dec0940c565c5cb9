#include "lobby/login/login_reply.h"

#include "core/services/app_state.h"

namespace lobby {

namespace {

LoginReply readCommon(protocol::InPacket& reply)
{
    LoginReply r;
    r.userId = reply.ReadLong();
    r.loginName = reply.ReadAsciiString();
    r.text1 = reply.ReadString();
    r.text2 = reply.ReadString();
    return r;
}

} // namespace

LoginReply LoginReply::readLogin(protocol::InPacket& reply)
{
    LoginReply r = readCommon(reply);
    for (int i = 0; i < 3; ++i)
        reply.ReadByte();
    r.unreadCount = reply.ReadInt();
    return r;
}

LoginReply LoginReply::readQuickLogin(protocol::InPacket& reply)
{
    LoginReply r = readCommon(reply);
    reply.ReadString();
    reply.ReadByte();
    return r;
}

void LoginReply::store() const
{
    services::AppState& state = services::AppState::instance();
    state.myUserId = userId;
    state.loginName = loginName;
    state.loginText1 = text1;
    state.loginText2 = text2;
    state.isLoggedIn = true;
}

} // namespace lobby
