/*
 * Defines the pest's sort key from its common name.
 */
#include "reference/praga_api.h"

#include "common/app_string.h"

QString PragaApi::nome() const { return AppString::toRemoveAccents(nomeComum.toLower()); }
