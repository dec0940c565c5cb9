#pragma once

// Every shared helper of Utils in one include.
#include "core/ui/avatar_loader.h"
#include "core/net/content_bundle.h"
#include "core/ui/count_up.h"
#include "core/net/identification.h"
#include "core/net/log_hook.h"
#include "core/services/money_format.h"
#include "core/net/operator_settings.h"
#include "core/services/shell_dialogs.h"
#include "core/services/text_utils.h"
