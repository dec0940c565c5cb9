/*
 * Builds the window as a tree of nodes and gathers pointers to its texts, buttons and panels in
 * one TXControl::Parts, which the controller receives once the struct is filled. Each build
 * function adds its nodes to the panel and fills its own fields of that struct. Clicks on the
 * keys, the bowl and the chat reach the controller through a shared cell that stays null until the
 * controller exists, and a call made before then does nothing. Gates, digits, fixed amounts and
 * pad commands all go through one callback to OpenVirtualKeyBoard, told apart by their key number.
 */
#include "minigames/taixiu/taixiu_window.h"

#include "core/services/money_format.h"
#include "core/ui/press_swallower.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box_layout.h"
#include "entry/shell_style.h"
#include "minigames/common/window_moves.h"
#include "minigames/taixiu/amount_keys.h"
#include "minigames/taixiu/bowl_drag.h"
#include "minigames/taixiu/taixiu_feed.h"

#include <functional>
#include <memory>

// The Tài xỉu window as the player sees it: the two gates left and right, the phase, the dice
// and the bowl in the middle, the keypad and the chat below.
namespace minigames::taixiu {

namespace {

namespace style = entry::style;

// Positions count from the panel's centre with y growing upwards, so x runs from -600 to 600 and y
// from -400 to 400.
constexpr double kWidth = 1200;
constexpr double kHeight = 800;
constexpr double kGateX = 380;
// A pad 220 high centred here reaches from -160 down to -380, 20 short of the panel's lower edge.
constexpr double kLowerY = -270; // the keypad's and the chat's band
const QColor kKeyColor(60, 80, 130);
const QColor kPadColor(16, 26, 52);
const QColor kBowlColor(120, 40, 40);
const QColor kNoteColor(10, 16, 36, 230);
const QStringList kQuickPhrases{QStringLiteral("Tài đi ae!"), QStringLiteral("Xỉu chắc rồi"),
                                QStringLiteral("Chúc mọi người may mắn")};

using Key = std::function<void(int)>;
// The controller, for the controls built before it.
using Control = std::shared_ptr<TXControl*>;

// The text starts empty. While the window is being built only the gates' entries get a caption;
// the other texts made here stay blank until the controller fills them.
engine::Text* addText(engine::Layout& in, const QString& name, double x, double y, double w, double h, int size,
                      const QColor& color)
{
    engine::Layout t = in.add(name);
    t.pos(x, y).size(w, h).plainText(QString(), size, color);
    return t.node()->getComponent<engine::Text>();
}

// The button just hands its number on, so digits, commands and whole amounts can share one
// callback. The height is set afterwards because addButton is given a width alone.
engine::Button* addKey(engine::Layout& pad, const QString& name, const QString& caption, double x, double y,
                       double w, int key, const Key& press, const QColor& color = kKeyColor)
{
    engine::Button* b = style::addButton(pad, name, caption, x, y, color, w);
    b->node()->setSizeDelta(QSizeF(w, 56));
    b->addOnClick([press, key] { press(key); });
    return b;
}

// The keypad's last row, alike on both pads: the other pad, close, bet.
engine::Button* addPadRow(engine::Layout& pad, const QString& other, int otherKey, const Key& press)
{
    // The three keys span -290 to -110, -80 to 80 and 110 to 290, which leaves gaps of 30 and fits
    // both pads, each 660 wide.
    addKey(pad, QStringLiteral("BtnOther"), other, -200, -70, 180, otherKey, press);
    addKey(pad, QStringLiteral("BtnCancel"), QStringLiteral("HỦY"), 0, -70, 160, keys::kClose, press,
           style::kCancelButton);
    // The confirm key is returned so that the caller can add it to the locked buttons; closing and
    // changing pads are left out of that list.
    return addKey(pad, QStringLiteral("BtnConfirm"), QStringLiteral("ĐẶT"), 200, -70, 180, keys::kConfirm, press,
                  style::kOkButton);
}

// Both pads take the same rectangle and start hidden, so showing one calls for hiding the other,
// or they would lie on top of each other.
void buildKeypads(engine::Layout& panel, TaiXiuBets::Parts& bets, const Key& press)
{
    engine::Layout digits = panel.add(QStringLiteral("Keypad"));
    digits.pos(-250, kLowerY).size(660, 220).rect(kPadColor, 16).active(false);
    digits.with<ui::BtnHoldEvent>();
    // Keys 90 wide stand 100 apart from -250 to 250, so the row's outer edges lie at -295 and 295,
    // inside the pad's 330 to each side. The digit is its own key number.
    for (int i = 0; i < 6; ++i)
        addKey(digits, QStringLiteral("Key%1").arg(i + 1), QString::number(i + 1), -250 + 100 * i, 70, 90, i + 1, press);
    // The two arrays run in step: the key at index 3 shows 0 and sends 0, while the one at index 4
    // shows 000 and sends kThreeZeros. An entry added to one needs its partner in the other.
    const int second[] = {7, 8, 9, 0, keys::kThreeZeros, keys::kDelete};
    const char* captions[] = {"7", "8", "9", "0", "000", "XÓA"};
    for (int i = 0; i < 6; ++i)
        addKey(digits, QStringLiteral("Key%1").arg(QString::fromUtf8(captions[i])), QString::fromUtf8(captions[i]),
               -250 + 100 * i, 0, 90, second[i], press);
    bets.locked.push_back(addPadRow(digits, QStringLiteral("SỐ KHÁC"), keys::kFixedPad, press));
    bets.keypad = digits.node();

    engine::Layout fixed = panel.add(QStringLiteral("Amounts"));
    // Centred at -250 and 660 wide, a pad ends at x = 80, which leaves 20 before the chat list
    // begins at 100.
    fixed.pos(-250, kLowerY).size(660, 220).rect(kPadColor, 16).active(false);
    fixed.with<ui::BtnHoldEvent>();
    int i = 0;
    for (qint64 amount : keys::kFixedAmounts) {
        // The amount itself is the key number, so it must fit an int and differ from the digits
        // and command keys. Four stand in a row: index 5 lands at x = -80 in the second row. The
        // grid holds eight, as index 8 would fall on the place of index 4.
        addKey(fixed, QStringLiteral("Amount%1").arg(amount), Utils::FormatShortMoney(amount, false),
               -240 + 160 * (i % 4), i < 4 ? 70 : 0, 150, int(amount), press);
        ++i;
    }
    bets.locked.push_back(addPadRow(fixed, QStringLiteral("NHẬP SỐ"), keys::kDigitPad, press));
    bets.amounts = fixed.node();
}

// The gate number doubles as an index into two-element arrays such as own and entries, so kTai and
// kXiu must be 0 and 1 in some order. The nodes of both sides differ by the suffix Tai or Xiu,
// which keeps their names apart under the one panel.
void buildGates(engine::Layout& panel, TXControl::Parts& parts, const Key& press)
{
    for (int gate : {kTai, kXiu}) {
        const bool tai = gate == kTai;
        const double x = tai ? -kGateX : kGateX;
        const QString side = tai ? QStringLiteral("Tai") : QStringLiteral("Xiu");
        engine::Layout label = panel.add(QStringLiteral("Gate") + side);
        label.pos(x, 250).size(220, 80).text(tai ? QStringLiteral("<b>TÀI</b>") : QStringLiteral("<b>XỈU</b>"), 56,
                                             style::kTitle);
        parts.result.labels[std::size_t(gate)] = label.node();
        parts.txts[tai ? TXControl::kBettorsTai : TXControl::kBettorsXiu] =
            addText(panel, QStringLiteral("Bettors") + side, x, 185, 240, 36, 26, style::kBody);
        engine::Text* pot = addText(panel, QStringLiteral("Pot") + side, x, 130, 320, 50, 32, style::kTitle);
        // A long pot stays on one line instead of breaking into rows that its box, 50 high, has no
        // room for.
        pot->setWrap(false);
        parts.txts[tai ? TXControl::kPotTai : TXControl::kPotXiu] = pot;
        parts.bets.own[std::size_t(gate)] =
            addText(panel, QStringLiteral("Own") + side, x, 75, 240, 36, 26, style::kBody);
        engine::Layout bet = panel.add(QStringLiteral("Bet") + side);
        bet.pos(x, 5).size(260, 64).rect(kKeyColor, 14);
        auto* button = bet.component<engine::Button>();
        const int key = tai ? keys::kOpenTai : keys::kOpenXiu;
        button->addOnClick([press, key] { press(key); });
        // With the confirm keys of the two pads, the two gate buttons make four locked controls.
        parts.bets.locked.push_back(button);
        parts.bets.entries[std::size_t(gate)] = addText(bet, QStringLiteral("Entry") + side, 0, 0, 240, 50, 28,
                                                        Qt::white);
        parts.bets.entries[std::size_t(gate)]->setText(TaiXiuBets::kEntryIdle);
    }
}

// The dice and the revealed total are hidden in their own right and lie inside an area that is
// hidden too. To show a die, both its own node and the area must be active.
void buildResult(engine::Layout& panel, TXControl::Parts& parts, const Control& control)
{
    engine::Layout result = panel.add(QStringLiteral("Result"));
    result.pos(0, 85).size(360, 160).active(false);
    for (int i = 0; i < 3; ++i) {
        engine::Layout die = result.add(QStringLiteral("Die%1").arg(i + 1));
        die.pos(-100 + 100 * i, 30).size(80, 80).rect(QColor(245, 245, 240), 12).active(false);
        // The parts carry the die's node but not this text, so the face has to be found under the
        // die by its name.
        die.add(QStringLiteral("Face")).stretch().plainText(QString(), 44, QColor(40, 30, 30));
        parts.result.dice[std::size_t(i)] = die.node();
    }
    engine::Layout revealed = result.add(QStringLiteral("Revealed"));
    revealed.pos(0, -45).size(200, 64).active(false);
    parts.result.total = addText(revealed, QStringLiteral("Total"), 0, 0, 200, 64, 24, style::kTitle);
    parts.result.revealed = revealed.node();
    parts.result.area = result.node();

    // The bowl rests over the dice and may be pushed about within its area.
    engine::Layout home = panel.add(QStringLiteral("BowlHome"));
    // Marks the resting place of the bowl, which starts at the same point, (0, 115). If one is
    // moved in the layout, the other must follow, or the bowl would start away from its home.
    home.pos(0, 115).size(1, 1);
    engine::Layout area = panel.add(QStringLiteral("BowlArea"));
    area.pos(0, 105).size(460, 300);
    engine::Layout bowl = panel.add(QStringLiteral("Bowl"));
    bowl.pos(0, 115).size(300, 110).rect(kBowlColor, 55).active(false);
    bowl.with<ui::BtnHoldEvent>();
    bowl.add(QStringLiteral("Lid")).stretch().text(QStringLiteral("NẶN"), 30, style::kTitle);
    bowl.component<BowlDragControl>(home.node(), area.node(), [control] {
        if (*control)
            (*control)->OpenBat();
    });
    parts.result.bowl = bowl.node();
    parts.result.bowlHome = home.node();

    engine::Layout wait = panel.add(QStringLiteral("ResultWait"));
    // Where the caption stands in the other phases.
    wait.pos(0, 240).size(120, 56).active(false);
    parts.result.waitPanel = wait.node();
    parts.result.waitText = addText(wait, QStringLiteral("Seconds"), 0, 0, 120, 56, 40, TXControl::colorTextTime[1]);
}

void buildChat(engine::Layout& panel, TXControl::Parts& parts, const Control& control)
{
    engine::Layout list = entry::ChatPieces::addList(panel, QStringLiteral("ChatList"), 330, -235, 460, 150);
    // The template has to lie in the list's content node, because TaiXiuChat counts the lines
    // among the template's siblings.
    engine::Layout content(list.node()->findChild(u"Content"));
    parts.chat.lineTemplate = entry::ChatPieces::addLineTemplate(content, QStringLiteral("LineTemplate"), 22);
    parts.chat.list = list.node()->getComponent<engine::ScrollView>();

    engine::Layout input = panel.add(QStringLiteral("ChatInput"));
    input.pos(230, -355).size(260, 56).rect(QColor(235, 240, 250), 10);
    auto* field = input.component<engine::InputField>();
    field->setPlaceholder(QStringLiteral("Nhập nội dung chat..."));
    field->setFontSize(22);
    field->setCharacterLimit(120);
    parts.chat.input = field;
    // The submitted text is ignored because SendChat reads the field itself. Enter and the send
    // button thus end in the same call, with the same check for blank input.
    field->addOnSubmit([control](const QString&) {
        if (*control)
            (*control)->chat().SendChat();
    });
    // The lower row fits tightly: the input ends at x = 360, this button covers 370 to 450 and the
    // send button 460 to 570, with gaps of 10. Widening one means moving its neighbours.
    engine::Button* quickButton =
        style::addButton(panel, QStringLiteral("BtnQuick"), QStringLiteral("..."), 410, -355, kKeyColor, 80);
    quickButton->node()->setSizeDelta(QSizeF(80, 56));
    quickButton->addOnClick([control] {
        if (*control)
            (*control)->chat().OpenQuickChat(true);
    });
    engine::Button* send =
        style::addButton(panel, QStringLiteral("BtnSend"), QStringLiteral("Gửi"), 515, -355, style::kOkButton, 110);
    send->node()->setSizeDelta(QSizeF(110, 56));
    send->addOnClick([control] {
        if (*control)
            (*control)->chat().SendChat();
    });

    engine::Layout quick = panel.add(QStringLiteral("QuickChat"));
    // Has the same centre and size as the chat list, so it covers the lines while open. Choosing a
    // phrase closes it through SendQuickChat.
    quick.pos(330, -235).size(460, 150).rect(kPadColor, 12).active(false);
    quick.with<ui::BtnHoldEvent>();
    for (int i = 0; i < int(kQuickPhrases.size()); ++i) {
        const QString phrase = kQuickPhrases[i];
        // Rows stand 45 apart and are 40 high, so three phrases reach from 65 to -65 within the
        // panel's 75 each way. A fourth would be centred at -90, outside it.
        engine::Button* b = style::addButton(quick, QStringLiteral("Phrase%1").arg(i), phrase, 0, 45 - 45 * i,
                                             kKeyColor, 420);
        b->node()->setSizeDelta(QSizeF(420, 40));
        b->addOnClick([control, phrase] {
            if (*control)
                (*control)->chat().SendQuickChat(phrase);
        });
    }
    parts.chat.quickPanel = quick.node();
}

} // namespace

engine::Node* buildTaiXiuWindow(engine::Node& layer, const QString& name, const QString& title, QPointF place)
{
    // The feed sits on the layer and not on the panel, so it outlasts the window, and the next
    // window built on this layer finds it there instead of adding a second one.
    if (!layer.getComponent<TaiXiuFeed>())
        layer.addComponent<TaiXiuFeed>();

    engine::Layout parent(&layer);
    engine::Layout panel = style::addTitledPanel(parent, name, kWidth, kHeight, title);
    panel.pos(place.x(), place.y());
    // The controls are built before the controller they call: they reach it through this.
    const Control control = std::make_shared<TXControl*>(nullptr);
    const Key press = [control](int key) {
        if (*control)
            (*control)->OpenVirtualKeyBoard(key);
    };

    TXControl::Parts parts;
    // Works out to (-480, 350); the balance and the close button stand at the same height.
    parts.txts[TXControl::kSession] =
        addText(panel, QStringLiteral("Session"), -kWidth / 2 + 120, kHeight / 2 - 50, 180, 40, 26, style::kBody);
    parts.txts[TXControl::kBalance] =
        addText(panel, QStringLiteral("Balance"), 300, kHeight / 2 - 50, 280, 44, 28, style::kTitle);
    buildGates(panel, parts, press);
    parts.txts[TXControl::kCaption] = addText(panel, QStringLiteral("Caption"), 0, 250, 320, 50, 40,
                                              TXControl::colorTextTime[0]);
    parts.txts[TXControl::kCountdown] = addText(panel, QStringLiteral("Countdown"), 0, 185, 240, 56, 44,
                                                TXControl::colorTextTime[0]);
    buildResult(panel, parts, control);
    engine::Button* peek = style::addButton(panel, QStringLiteral("BtnPeek"), QStringLiteral("NẶN"), 0, -45,
                                            kKeyColor, 150);
    peek->node()->setSizeDelta(QSizeF(150, 56));
    peek->addOnClick([control] {
        if (*control)
            (*control)->Molding();
    });
    parts.result.peekButton = peek;

    engine::Layout note = panel.add(QStringLiteral("Note"));
    note.pos(0, -115).size(480, 84).rect(kNoteColor, 16).active(false);
    parts.txts[TXControl::kNote] = addText(note, QStringLiteral("NoteText"), 0, 0, 460, 76, 26, Qt::white);
    parts.note = note.node();

    buildKeypads(panel, parts.bets, press);
    buildChat(panel, parts, control);

    engine::Button* close = style::addButton(panel, QStringLiteral("BtnClose"), QStringLiteral("Đóng"), 520,
                                             kHeight / 2 - 50, style::kCancelButton, 120);
    close->node()->setSizeDelta(QSizeF(120, 56));
    *control = panel.component<TXControl>(parts);
    // Can be made only now that the controller exists, which is why the close button is wired
    // last, while the earlier controls go through the shared cell.
    engine::Weak<TXControl> weak(*control);
    // The controls' calls outlive nothing: the controller dies with the window they lie on.
    close->addOnClick([weak] {
        if (TXControl* c = weak.get())
            c->Close();
    });
    makeWindowMovable(layer, *panel.node());
    return panel.node();
}

} // namespace minigames::taixiu
