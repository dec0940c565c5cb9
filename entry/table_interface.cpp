/*
 * Defines the interface's destructor out of line, its only function with a body.
 */
#include "entry/table_interface.h"

namespace entry {

TableInterface::~TableInterface() = default;

} // namespace entry
