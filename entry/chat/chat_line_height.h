#pragma once

namespace engine {
class Text;
}

namespace entry {

// The height a chat or private-message line takes in its list.
namespace ChatLineHeight {

// Chat lines divide the text's height by this, private messages by kPmDivisor.
constexpr double kLineDivisor = 2.5;
constexpr double kPmDivisor = 2.3;
// Text heights are measured in text units, 2.5 to a screen unit, so that a line of one row
// takes 50 and one of two rows 80.
constexpr double kTextUnitsPerUnit = 2.5;
// A private message with an address in it gets this much more.
constexpr double kLinkExtra = 40;

// h = preferred ÷ divisor; below 40 it becomes 50, below 70 it becomes 80.
double fromPreferred(double preferredHeight, double divisor);
// The height of `text` wrapped at `width`.
double of(const engine::Text& text, double width, double divisor);

} // namespace ChatLineHeight

} // namespace entry
