/*
 * Exports engine symbols when building the engine, and imports them everywhere else.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(GLEBORA_ENGINE_BUILD)
#define ENGINE_EXPORT Q_DECL_EXPORT
#else
#define ENGINE_EXPORT Q_DECL_IMPORT
#endif
