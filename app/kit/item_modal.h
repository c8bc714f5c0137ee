#pragma once

// The picker's row type lives with the widget-free code, so that repositories
// build picker lists without widgets; the kit's own include stays valid.
#include "common/item_modal.h"
