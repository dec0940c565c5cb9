#pragma once

// Every shared helper of net::Utils in one include.
#include "core/net/avatar_loader.h"
#include "core/net/content_bundle.h"
#include "core/net/count_up.h"
#include "core/net/identification.h"
#include "core/net/log_hook.h"
#include "core/net/money_format.h"
#include "core/net/operator_settings.h"
#include "core/net/shell_dialogs.h"
#include "core/net/text_utils.h"
