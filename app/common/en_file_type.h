#pragma once

#include <QString>

// Kinds of file sent to the analysis-reading service.
enum class EnFileType { IMAGE, PDF };

inline QString mimeType(EnFileType type)
{
    return type == EnFileType::IMAGE ? QStringLiteral("image/jpeg") : QStringLiteral("application/pdf");
}
