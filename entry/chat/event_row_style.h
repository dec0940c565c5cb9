#pragma once

namespace engine {
class Node;
class Text;
} // namespace engine

// The two looks of an event row: the highlighted (chosen) one and the plain one.
namespace entry::eventrow {

constexpr int kTitleSize = 35;
constexpr int kHighlightSummarySize = 25;
constexpr int kPlainSummarySize = 30;

// A row's two texts, its children 0 and 1 (null when missing).
engine::Text* titleOf(const engine::Node* row);
engine::Text* summaryOf(const engine::Node* row);

void applyStyle(engine::Text* title, engine::Text* summary, bool highlighted);
void applyStyle(const engine::Node* row, bool highlighted);

} // namespace entry::eventrow
