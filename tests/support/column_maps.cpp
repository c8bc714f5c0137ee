/*
 * Compares the column maps of a written record and of the one read back, field by field.
 */
#include "support/column_maps.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

void expectSameColumns(QVariantMap written, QVariantMap readBack, const char* label)
{
    // Both maps are copies taken by value, so removing the change time leaves the caller's maps as
    // they were.
    written.remove(u"data_alteracao"_s);
    readBack.remove(u"data_alteracao"_s);
    EXPECT_EQ(written.keys(), readBack.keys()) << label;
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        // Missing keys read as a null QVariant, so a key absent from readBack is caught by the
        // null check below.
        const QVariant a = it.value(), b = readBack.value(it.key());
        // When either side is null, the only check is that both are null. Otherwise values compare
        // as text, so 5 and "5" both give "5" and match.
        if (a.isNull() || b.isNull())
            EXPECT_EQ(a.isNull(), b.isNull()) << label << " " << it.key().toStdString();
        else if (a.metaType().id() == QMetaType::Double || b.metaType().id() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(a.toDouble(), b.toDouble()) << label << " " << it.key().toStdString();
        else
            EXPECT_EQ(a.toString(), b.toString()) << label << " " << it.key().toStdString();
    }
}
