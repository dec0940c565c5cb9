#pragma once

namespace engine {

class Node;

// Lists grown from a hidden template child: the template stays in place and inactive, each row
// is a clone of it.

// Clones `templ` (with its components, references remapped), attaches the copy as the last
// child of `parent` (the template's own parent when none is given) and activates it.
// Returns nullptr, with a warning, when there is no template or no parent.
Node* cloneFromTemplate(Node* templ, Node* parent = nullptr);

// Destroys every child of `parent` but `templ`. Deferred to the end of the frame like any
// destruction, unless `now` is set: then the rows are gone on return, so never call it that
// way from a component of one of those rows.
void clearExceptTemplate(Node* parent, const Node* templ, bool now = false);

} // namespace engine
