#pragma once

#include "engine/event.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/widgets/input_filter.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>

class QTextLayout;

namespace engine {

// A one-line text entry. A press focuses it (the Input then sends it keys) and places the
// caret; Enter submits and ends editing, Escape ends editing, so does focus moving elsewhere.
// The text is drawn literally, never as markup; in password mode as one '*' per character.
// It draws its own box unless an Image on the node does (put that Image before the field).
class InputField : public Cloneable<InputField, Graphic>, public PointerDownHandler, public KeyHandler {
public:
    // Even without a character limit a field holds at most this much.
    static constexpr int kMaxLength = 10000;

    InputField();

    const QString& text() const { return m_text; }
    // Cleaned like typed text: the content type and the limit apply. The caret goes to the end.
    void setText(const QString& text, bool notify = true);
    const QString& placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& text) { m_placeholder = text; markChanged(); }
    bool passwordMode() const { return m_password; }
    void setPasswordMode(bool on) { m_password = on; markChanged(); }
    int characterLimit() const { return m_limit; }
    void setCharacterLimit(int limit); // 0: none
    ContentType contentType() const { return m_type; }
    void setContentType(ContentType type);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }
    bool interactable() const { return m_interactable; }
    void setInteractable(bool on);
    // What is drawn: the text, or stars in password mode.
    QString shownText() const;

    void addOnValueChanged(std::function<void(const QString&)> f) { m_onValueChanged.subscribe(std::move(f)); }
    void addOnEndEdit(std::function<void(const QString&)> f) { m_onEndEdit.subscribe(std::move(f)); }
    void addOnSubmit(std::function<void(const QString&)> f) { m_onSubmit.subscribe(std::move(f)); }
    void clearCallbacks();

    bool isFocused() const { return m_editing; }
    void activate();   // focus it with the caret at the end
    void deactivate(); // end editing
    int caretPosition() const { return m_caret; }
    void setCaretPosition(int position);

    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = std::max(1, size); markChanged(); }
    void setTextColor(const QColor& c) { m_textColor = c; markChanged(); }
    void setPlaceholderColor(const QColor& c) { m_placeholderColor = c; markChanged(); }
    void setBackgroundColor(const QColor& c) { m_background = c; markChanged(); }
    void setPadding(double padding) { m_padding = std::max(0.0, padding); markChanged(); }

    void onPointerDown(const PointerEvent& event) override;
    bool onKey(const KeyEvent& event) override;
    void onFocusLost() override;
    void paint(QPainter& painter, const PaintContext& context) override;

protected:
    void update(double dt) override;
    void onDisable() override;

private:
    int effectiveLimit() const { return m_limit > 0 ? std::min(m_limit, kMaxLength) : kMaxLength; }
    void insert(QStringView typed);
    void erase(int from, int to);
    void changed();
    void endEdit();
    int stepLeft(int from) const;
    int stepRight(int from) const;
    std::unique_ptr<QTextLayout> lineFor(const QString& shown) const;

    QString m_text;
    QString m_placeholder;
    bool m_password = false;
    int m_limit = 0;
    ContentType m_type = ContentType::Standard;
    bool m_readOnly = false;
    bool m_interactable = true;
    Event<const QString&> m_onValueChanged;
    Event<const QString&> m_onEndEdit;
    Event<const QString&> m_onSubmit;

    bool m_editing = false;
    int m_caret = 0;
    double m_blink = 0;
    double m_scrollX = 0;     // how far the text is shifted left to keep the caret in view
    QRectF m_lastInner;       // the text area of the last paint, y-down

    int m_fontSize = 24;
    double m_padding = 10;
    QColor m_textColor{30, 30, 35};
    QColor m_placeholderColor{135, 135, 145};
    QColor m_background{245, 245, 248};
    QColor m_border{120, 120, 132};
    QColor m_focusBorder{60, 135, 240};
};

} // namespace engine
